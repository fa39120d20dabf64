/*
 * Moves objects through named states made of timed keys and calls. Once a frame `advanceAll`
 * visits the run-wide list that animators join on waking; a running one begins if it hasn't yet,
 * fires its waiting triggers, then carries its state's clock forward. That poses the tracks, makes
 * the calls that are due and picks what follows. Exit handlers and events may themselves switch
 * the state, so `runTo` compares `visit_` before it goes on. The chained builder calls only
 * record; nothing moves until a state is entered.
 */
#include "engine/animation/animator.hpp"

#include "engine/time/clock.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

struct Animators : std::vector<Ref<Animator>> {};

// Needs at least one key, sorted by time. The ease is that of the key being approached: with
// linear keys {0, 0} and {0.15, 1}, time 0.075 gives 0.5. A bool can't be blended, so it holds
// until the next key.
template <class T>
T valueAt(const Keyframes<T>& keys, float time) {
    // The first key strictly later than `time`, so the divisor below can't be zero. Of two keys at
    // the same moment the later one wins, which makes a jump.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (to == keys.begin()) return to->value;
    const Keyframe<T>& from = *std::prev(to);
    if constexpr (!std::is_same_v<T, bool>) {
        using std::lerp;
        if (to != keys.end())
            return lerp(from.value, to->value, eased(to->ease, (time - from.time) / (to->time - from.time)));
    }
    return from.value;
}

} // namespace

AnimationState& AnimationState::on(std::string trigger, std::string from) {
    // Each call adds one more way in; any one of them is enough.
    entries_.push_back({std::move(trigger), std::move(from)});
    return *this;
}

AnimationState& AnimationState::then(std::string next) {
    next_ = std::move(next);
    return *this;
}

AnimationState& AnimationState::loop() {
    loops_ = true;
    return *this;
}

AnimationState& AnimationState::lasts(float seconds) {
    // Only ever lengthens the state, so tracks and events can be added in any order.
    length_ = std::max(length_, seconds);
    return *this;
}

template <class T, class Apply>
AnimationState& AnimationState::addTrack(const Referable& target, Keyframes<T> keys, Apply apply) {
    // `valueAt` reads the first key unasked, so a track without keys must not be stored.
    if (keys.empty()) return *this;
    // Has to come before the keys are moved into the track.
    lasts(keys.back().time);
    tracks_.push_back({target, [keys = std::move(keys), apply](float time) { apply(valueAt(keys, time)); }});
    return *this;
}

AnimationState& AnimationState::move(Object& object, Keyframes<Vec2> keys) {
    return addTrack(object, std::move(keys), [&object](Vec2 position) { object.position = position; });
}

// Writes one coordinate only, so `moveX` and `moveY` can run together with keys of their own.
AnimationState& AnimationState::moveX(Object& object, Keyframes<float> keys) {
    return value(
        object, [&object](float x) { object.position.x = x; }, std::move(keys));
}

AnimationState& AnimationState::moveY(Object& object, Keyframes<float> keys) {
    return value(
        object, [&object](float y) { object.position.y = y; }, std::move(keys));
}

AnimationState& AnimationState::scale(Object& object, Keyframes<float> keys) {
    return value(
        object, [&object](float factor) { object.scale = uniform(factor); }, std::move(keys));
}

AnimationState& AnimationState::stretch(Object& object, Keyframes<Vec2> keys) {
    return addTrack(object, std::move(keys), [&object](Vec2 scale) { object.scale = scale; });
}

AnimationState& AnimationState::rotate(Object& object, Keyframes<float> keys) {
    return value(
        object, [&object](float degrees) { object.rotation = degrees; }, std::move(keys));
}

AnimationState& AnimationState::alpha(Object& object, Keyframes<float> keys) {
    // Curves such as `OutBack` overshoot, and the clamp keeps that out of the alpha.
    return value(
        object, [&object](float alpha) { object.tint.a = std::clamp(alpha, 0.f, 1.f); }, std::move(keys));
}

AnimationState& AnimationState::tint(Object& object, Keyframes<Color> keys) {
    return addTrack(object, std::move(keys), [&object](Color tint) { object.tint = tint; });
}

AnimationState& AnimationState::active(Object& object, Keyframes<bool> keys) {
    return addTrack(object, std::move(keys), [&object](bool active) { object.setActive(active); });
}

AnimationState& AnimationState::value(const Referable& owner, std::function<void(float)> apply, Keyframes<float> keys) {
    return addTrack(owner, std::move(keys), std::move(apply));
}

AnimationState& AnimationState::addEvent(float seconds, std::function<void()> call) {
    // Keeps the events sorted by time, and those of the same moment in the order they were added;
    // `runTo` relies on it.
    events_.insert(std::ranges::upper_bound(events_, seconds, {}, &Event::time), {seconds, std::move(call)});
    return lasts(seconds);
}

void AnimationState::pose(float time) const {
    for (const Track& track : tracks_) {
        // The setters hold a plain reference to their object, so a track whose target is gone must
        // be skipped.
        if (track.target) track.sample(time);
    }
}

void Animator::setTrigger(std::string_view trigger) {
    // A trigger set twice before the next phase fires once, at its latest place in the order.
    std::erase(triggers_, trigger);
    triggers_.emplace_back(trigger);
}

void Animator::play(std::string_view name) {
    if (name.empty()) return enter(nullptr);
    const auto state = std::ranges::find(states_, name, &AnimationState::name_);
    if (state == states_.end()) return reportProblem(fmt::format("{} has no animation {}", object().path(), name));
    // The pointer stays good when more states are added, because a deque doesn't move its elements
    // when it grows at the end.
    enter(&*state);
}

std::string_view Animator::stateName() const {
    if (current_) return current_->name_;
    // Before the animator has begun, the state it is going to begin in already counts as the
    // current one. `onEnable` and `advance` pass this name to `play`, where an empty one means
    // rest.
    const bool aboutToBegin = !begun_ && !states_.empty() && states_.front().entries_.empty();
    return aboutToBegin ? states_.front().name_ : std::string_view();
}

void Animator::advanceAll() {
    auto& animators = runWide<Animators>();
    std::erase(animators, nullptr);
    // By index: an event may bring new animators, and those should have their first pose before they are drawn.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // Refers to the animator and not to its list entry, which moves if an event adds to the
        // list.
        Animator& animator = *animators[i];
        if (animator.isRunning()) guarded([&] { animator.advance(); });
    }
}

void Animator::awake() {
    runWide<Animators>().emplace_back(this);
}

void Animator::onEnable() {
    if (!begun_ && !states_.empty()) play(stateName());
}

void Animator::onDisable() {
    // If the object is still shown, only this component was disabled, and its state and triggers
    // are kept. Otherwise everything is reset for a new beginning, without calling exit handlers.
    if (object().activeInHierarchy()) return;
    triggers_.clear();
    current_ = nullptr;
    begun_ = false;
    // Tells a `runTo` that is under way, whose event hid the object, to stop.
    ++visit_;
}

void Animator::advance() {
    if (!begun_) play(stateName());
    // The list is emptied first, so a trigger set by an exit handler waits for the next frame
    // instead of changing the list being walked.
    for (const std::string& trigger : std::exchange(triggers_, {})) fire(trigger);
    // A state entered by a trigger just now already gets this frame's delta.
    if (current_ && !finished_) runTo(time_ + (realTime_ ? clocks().realDelta() : clocks().delta()));
}

void Animator::fire(const std::string& trigger) {
    bool known = false;
    for (const AnimationState& state : states_) {
        for (const auto& entry : state.entries_) {
            if (entry.trigger != trigger) continue;
            // The first fitting state in the order of creation wins.
            if (entry.from.empty() || isIn(entry.from)) return enter(&state);
            // Some state listens, but not from here: the trigger is dropped without a problem
            // being reported.
            known = true;
        }
    }
    if (!known) reportProblem(fmt::format("{} has no trigger {}", object().path(), trigger));
}

// Takes null for the rest state. Entering the current state again restarts it and calls its own
// exit handlers too.
void Animator::enter(const AnimationState* state) {
    const AnimationState* left = std::exchange(current_, state);
    time_ = 0;
    nextEvent_ = 0;
    begun_ = true;
    finished_ = false;
    ++visit_;
    if (state) state->pose(0);
    // Comes last, because a handler sees the new state in place and may call `play`, whose result
    // must not be overwritten here.
    if (left) left->exited_.emit();
}

void Animator::runTo(double time) {
    const AnimationState& state = *current_;
    const unsigned visit = visit_;
    const bool atEnd = hasReached(time, state.length_);
    time_ = time;
    // The final pose is taken at exactly the length, so a long frame doesn't run past it.
    state.pose(atEnd ? state.length_ : static_cast<float>(time));
    while (visit == visit_ && nextEvent_ < state.events_.size() && hasReached(time, state.events_[nextEvent_].time)) {
        // The index moves on before the call, so the same event isn't made again within this pass.
        guarded(state.events_[nextEvent_++].call);
    }
    if (!atEnd || visit != visit_) return;
    if (state.loops_) {
        // Carries the surplus into the next round: with a length of 1, time 1.02 continues at
        // 0.02. A surplus longer than a whole round is worked off over the following frames.
        time_ = std::max(time - state.length_, 0.0);
        nextEvent_ = 0;
    } else if (state.next_) {
        play(*state.next_);
    } else {
        // The state stays current and keeps its name, but `advance` no longer runs it.
        finished_ = true;
    }
}

} // namespace morvex
