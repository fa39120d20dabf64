#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace morvex {

/// States with an enter, an update and an exit action, keyed by the owner's enumeration. There is no table of
/// transitions: the owner calls SetState, and Update once a frame.
///
///     stateMachine.Add(State::GAME, {.enter = [this] { InitializeGame(); }});
template <class Key>
class StateMachine {
public:
    struct State {
        std::function<void()> enter;
        std::function<void()> update;
        std::function<void()> exit;
    };

    void Add(Key key, State state = {}) {
        if (!states_.try_emplace(key, std::make_shared<const State>(std::move(state))).second) {
            throw std::logic_error("a state was added twice");
        }
    }

    /// Setting the active state runs its exit and its enter action again; owners restart a state that way.
    void SetState(Key key) {
        perform(&State::exit);
        const auto next = states_.find(key);
        if (next == states_.end()) throw std::logic_error("a state was set that was never added");
        active_ = next->second;
        activeKey_ = key;
        perform(&State::enter);
    }

    void Update() { perform(&State::update); }
    Key GetStateKey() const { return activeKey_; }

    void Clear() {
        states_.clear();
        active_.reset();
    }

private:
    // The state is held on to, because its action may clear the machine.
    void perform(std::function<void()> State::*action) {
        if (const auto state = active_; state && (*state).*action) ((*state).*action)();
    }

    std::map<Key, std::shared_ptr<const State>> states_;
    std::shared_ptr<const State> active_;
    Key activeKey_{};
};

} // namespace morvex
