#pragma once

#include "engine/core/problems.hpp"
#include "engine/core/ref.hpp"

#include <functional>
#include <vector>

namespace morvex {

/// A callback that does nothing once its owner is gone. The handler is a member function of the owner or any callable,
/// and may leave out all of the arguments.
template <class Owner, class Handler>
auto tied(Owner& owner, Handler handler) {
    return [owner = Ref<Owner>(owner), handler = std::move(handler)]<class... Args>(Args&&... args) {
        if (!owner) return;
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<const Handler&, Args...>) {
                handler(std::forward<Args>(args)...);
            } else {
                handler();
            }
        } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
            ((*owner).*handler)(std::forward<Args>(args)...);
        } else {
            ((*owner).*handler)();
        }
    };
}

/// Something that happens and can be listened to. A listener is tied to an owner and dropped with it:
///
///     button.onClick(option, &OptionController::OnFadeOut);
template <class... Args>
class Signal {
public:
    template <class Owner, class Handler>
    Signal& operator()(Owner& owner, Handler handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        listeners_.push_back({owner, tied(owner, std::move(handler))});
        return *this;
    }

    void disconnect(const Referable& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }
    bool empty() const { return listeners_.empty(); }

    /// Calls the listeners of this moment in order; they may add and remove listeners. An error in one is a problem
    /// and does not keep the rest from running.
    void emit(Args... args) const {
        for (const auto listeners = listeners_; const Listener& listener : listeners) {
            guarded([&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

} // namespace morvex
