#pragma once

#include "engine/animation/ease.hpp"
#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

#include <deque>
#include <optional>

namespace morvex {

/// The value of a track at a moment, and the curve by which it gets there from the key before.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::Linear;
};
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// One state of an animator: tracks that it plays, calls that it makes on the way, and what follows it. A track holds
/// its first value before its first key and its last one after the last. The state lasts until its last key or call.
class AnimationState {
public:
    explicit AnimationState(std::string name) : name_(std::move(name)) {}

    /// The trigger that starts this state: from any state, itself included, or only from the state `from`.
    AnimationState& on(std::string trigger, std::string from = {});
    /// The state that follows. Without one the last pose stays; the empty name is the rest state, which plays nothing.
    AnimationState& then(std::string next);
    AnimationState& loop();
    AnimationState& lasts(float seconds);

    AnimationState& move(Object& object, Keyframes<Vec2> keys);
    AnimationState& moveX(Object& object, Keyframes<float> keys);
    AnimationState& moveY(Object& object, Keyframes<float> keys);
    AnimationState& scale(Object& object, Keyframes<float> keys);
    AnimationState& stretch(Object& object, Keyframes<Vec2> keys);
    AnimationState& rotate(Object& object, Keyframes<float> keys);
    AnimationState& alpha(Object& object, Keyframes<float> keys);
    AnimationState& tint(Object& object, Keyframes<Color> keys);
    AnimationState& active(Object& object, Keyframes<bool> keys);
    /// Any other number; `apply` is called for as long as `owner` lives.
    AnimationState& value(const Referable& owner, std::function<void(float)> apply, Keyframes<float> keys);

    /// An animation event: called once each time that the state passes this moment.
    template <class Owner, class Handler>
    AnimationState& at(float seconds, Owner& owner, Handler handler) {
        return addEvent(seconds, tied(owner, std::move(handler)));
    }
    /// An event after all that has been added so far.
    template <class Owner, class Handler>
    AnimationState& atEnd(Owner& owner, Handler handler) {
        return at(length_, owner, std::move(handler));
    }
    /// Called when another state takes over. Where no `then` names one, the rest state does so at the end.
    template <class Owner, class Handler>
    AnimationState& onExit(Owner& owner, Handler handler) {
        exited_(owner, std::move(handler));
        if (!next_) next_ = "";
        return *this;
    }

private:
    friend class Animator;
    struct Track {
        Ref<const Referable> target;
        std::function<void(float)> sample;
    };
    struct Event {
        float time;
        std::function<void()> call;
    };
    struct Entry {
        std::string trigger;
        std::string from;
    };

    template <class T, class Apply>
    AnimationState& addTrack(const Referable& target, Keyframes<T> keys, Apply apply);
    AnimationState& addEvent(float seconds, std::function<void()> call);
    void pose(float time) const;

    std::string name_;
    float length_ = 0;
    bool loops_ = false;
    std::optional<std::string> next_;
    std::vector<Entry> entries_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    Signal<> exited_;
};

/// Plays one of its states at a time, switched by named triggers:
///
///     auto& animator = panel.add<Animator>();
///     animator.state("FadeIn").on("IsFadeIn")
///         .scale(body, {{0, 0.8f}, {0.25f, 1, Ease::OutBack}})
///         .alpha(body, {{0, 0}, {0.15f, 1}})
///         .atEnd(window, &Window::OnFadeInAnimationFinish);
///
/// It begins in its first state, or at rest if that one has a trigger, and begins anew whenever its object is shown
/// again. Disabled, it stands still and keeps the triggers that it is given.
class Animator : public Component {
public:
    struct Setup {
        /// Runs on while the game is paused or slowed.
        bool realTime = false;
    };
    Animator() = default;
    explicit Animator(Setup setup) : realTime_(setup.realTime) {}

    AnimationState& state(std::string name) { return states_.emplace_back(std::move(name)); }

    /// Takes effect in this frame's animation phase. A name that no state listens to is a problem.
    void setTrigger(std::string_view trigger);
    /// Starts a state from its beginning, now.
    void play(std::string_view name);
    /// Empty at rest.
    std::string_view stateName() const;
    bool isIn(std::string_view name) const { return stateName() == name; }

    /// The frame's phase, for the engine.
    static void advanceAll();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void advance();
    void fire(const std::string& trigger);
    void enter(const AnimationState* state);
    void runTo(double time);

    std::deque<AnimationState> states_;
    std::vector<std::string> triggers_;
    const AnimationState* current_ = nullptr;
    double time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Counts the changes of state, so that a run of events notices when one of them has moved the animator on.
    unsigned visit_ = 0;
    bool begun_ = false;
    bool finished_ = false;
    bool realTime_ = false;
};

} // namespace morvex
