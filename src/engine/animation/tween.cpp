/*
 * Runs changes of an object's fields, or of a bare number, over time. The public functions
 * describe a change as a `Tween` and pass it to `start`, which settles conflicts with running ones
 * and queues it in a run-wide list. `advanceAll` steps the list once a frame; a tween reads its
 * starting value only when its delay is over, then sets a share of the change each frame. Ended
 * tweens are only marked, and leave the list after the whole pass, so callbacks can start and stop
 * tweens freely.
 */
#include "engine/animation/tween.hpp"

#include "engine/time/clock.hpp"

#include <deque>
#include <variant>

namespace morvex::tween {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// What two tweens of one object can conflict over. `None` conflicts with nothing.
enum class Property { None, Position, Scale, Rotation, Tint };
using Goal = std::variant<std::monostate, float, Vec2, Color>;
using Apply = std::function<void(float)>;

struct Tween {
    Ref<Object> object;
    Ref<const Referable> owner;
    Property property = Property::None;
    Goal goal;
    Options options;
    /// Reads the starting value and gives the function that sets a share of the change.
    std::function<Apply()> begin;
    // Set for swings, whose function gives back the resting value at share 1.
    bool returnsToStart = false;
    Apply apply;
    double elapsed = 0;
    bool ended = false;

    bool isLive() const { return !ended && owner; }

    void cutShort() {
        // A swing still in its delay has no `apply` yet and has changed nothing, so there is
        // nothing to put back.
        if (returnsToStart && apply) apply(1);
        ended = true;
    }

    void advance() {
        elapsed += options.realTime ? clocks().realDelta() : clocks().delta();
        if (elapsed <= options.delay) return;
        if (!apply) apply = begin();
        const double time = elapsed - options.delay;
        // A time of zero or less completes at once, ping-pong or not, which also keeps it out of
        // the division below.
        const bool complete = options.time <= 0 || (!options.pingPong && hasReached(time, options.time));
        // Rises from 0 to 1 and falls back over two periods: a quarter of the way gives 0.25, 1.5
        // periods give 0.5, and 1.75 give 0.25. A one-way tween uses only the rising half.
        const double share = complete ? 1 : 1 - std::abs(std::fmod(time / options.time, 2) - 1);
        // Marked before the callbacks run, so that one of them can start a tween of the same
        // property without this one being cut short.
        ended = complete;
        apply(eased(options.ease, static_cast<float>(share)));
        if (options.onUpdate) options.onUpdate();
        if (complete && options.onComplete) options.onComplete();
    }
};

// A deque, because callbacks start tweens while one of its elements is running.
struct Tweens : std::deque<Tween> {};

void start(Tween tween) {
    auto& tweens = runWide<Tweens>();
    for (Tween& running : tweens) {
        if (!running.isLive() || running.object != tween.object) continue;
        if (running.property != tween.property || tween.property == Property::None) continue;
        const bool bothPingPong = running.options.pingPong && tween.options.pingPong;
        // The goals compare by type as well as value, so a fade and a color change, though both
        // tints, don't count as the same ping-pong.
        if (bothPingPong && running.goal == tween.goal && running.options.time == tween.options.time) return;
        // A running swing puts its object back here, so repeated shakes don't add up to a drift.
        running.cutShort();
    }
    tweens.push_back(std::move(tween));
}

template <class T>
void change(Object& object, Property property, T& field, T goal, Options options) {
    const auto begin = [&field, goal]() -> Apply {
        return [&field, from = field, goal](float share) {
            using std::lerp;
            // The last step assigns the goal itself, free of rounding.
            field = share == 1 ? goal : lerp(from, goal, share);
        };
    };
    start({object, object, property, goal, std::move(options), begin});
}

// Adds a wave around the resting value, faded by (1 - t): half strength at half time, and nothing
// at the end.
void swing(Object& object, Property property, Vec2& field, Vec2 amount, Vec2 (*wave)(float), Options options) {
    const auto begin = [&field, amount, wave]() -> Apply {
        return [&field, rest = field, amount, wave](float t) { field = rest + amount * wave(t) * (1 - t); };
    };
    // The wave needs the plain share of time.
    options.ease = Ease::Linear;
    start({object, object, property, amount, std::move(options), begin, true});
}

// Three full turns with a fading of its own on top of that in `swing`. The first peak, near t =
// 1/12, reaches about 0.84 of the amount.
Vec2 punchWave(float t) {
    return uniform(std::sin(t * 3 * kTurn) * (1 - t));
}

// Two waves that never line up, slow enough for a shaken container to toss what it holds instead of cutting through it.
Vec2 shakeWave(float t) {
    return {std::sin(t * 1.35f * kTurn), std::sin(t * 2 * kTurn)};
}

} // namespace

void moveTo(Object& object, Vec2 position, Options options) {
    change(object, Property::Position, object.position, position, std::move(options));
}

void moveToWorld(Object& object, Vec2 point, Options options) {
    // Lets the object convert the point: it is placed there, its local position is read, and the
    // old one is restored. The goal is thus fixed at the time of the call, even if the parent
    // moves later.
    const Vec2 here = object.position;
    object.setWorldPosition(point);
    moveTo(object, std::exchange(object.position, here), std::move(options));
}

void scaleTo(Object& object, Vec2 scale, Options options) {
    change(object, Property::Scale, object.scale, scale, std::move(options));
}

void rotateTo(Object& object, float degrees, Options options) {
    change(object, Property::Rotation, object.rotation, degrees, std::move(options));
}

void colorTo(Object& object, Color tint, Options options) {
    change(object, Property::Tint, object.tint, tint, std::move(options));
}

// Writes only the alpha but counts as a tint, so it and `colorTo` replace each other.
void fadeTo(Object& object, float alpha, Options options) {
    change(object, Property::Tint, object.tint.a, alpha, std::move(options));
}

void shake(Object& object, Vec2 amount, Options options) {
    swing(object, Property::Position, object.position, amount, shakeWave, std::move(options));
}

void punch(Object& object, Vec2 amount, Options options) {
    swing(object, Property::Position, object.position, amount, punchWave, std::move(options));
}

void punchScale(Object& object, Vec2 amount, Options options) {
    swing(object, Property::Scale, object.scale, amount, punchWave, std::move(options));
}

void value(Component& owner, float from, float to, std::function<void(float)> apply, Options options) {
    const Apply step = [from, to, apply = std::move(apply)](float share) { apply(std::lerp(from, to, share)); };
    // There is no starting value to read, so `begin` just hands over the finished step.
    start({owner.object(), owner, Property::None, to, std::move(options), [step] { return step; }});
}

void stop(Object& object) {
    for (Tween& tween : runWide<Tweens>()) {
        // Value tweens are found too, since they store their component's object. Swings go back to
        // rest; `onComplete` isn't called.
        if (tween.isLive() && tween.object.get() == &object) tween.cutShort();
    }
}

void advanceAll() {
    auto& tweens = runWide<Tweens>();
    // The count is taken beforehand, so tweens started by callbacks first advance in the next
    // frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = tweens[i];
        // The delay and the time both stand still while the object is inactive.
        if (tween.isLive() && tween.object->activeInHierarchy()) guarded([&] { tween.advance(); });
    }
    std::erase_if(tweens, [](const Tween& tween) { return !tween.isLive(); });
}

} // namespace morvex::tween
