#pragma once

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"

#include <deque>

namespace morvex {

/// A moment of one touch, in screen points.
struct Gesture {
    Vec2 position;
    Vec2 start;
    /// The touch began on something that takes touches: a button, a window, an overlay.
    bool onWidget = false;
};

/// The one finger, or the mouse with its primary button. The window or the driver feeds it; each frame it passes on
/// what happened, in order: to the widgets as raw events, and to the game as gestures and as state.
class Pointer {
public:
    void feedDown(Vec2 point) { events_.push_back({Event::Down, point}); }
    void feedMove(Vec2 point) { events_.push_back({Event::Move, point}); }
    void feedUp(Vec2 point) { events_.push_back({Event::Up, point}); }
    /// Positive is away from the user.
    void feedWheel(float notches) { events_.push_back({Event::Wheel, {0, notches}}); }
    void dispatch();

    Vec2 position() const { return touch_.position; }
    /// The touch under way, or the last one.
    const Gesture& touch() const { return touch_; }
    bool isDown() const { return down_; }
    bool wentDown() const { return wentDown_; }
    bool wentUp() const { return wentUp_; }

    Signal<Vec2> onDown;
    /// Also while the button is up.
    Signal<Vec2> onMove;
    Signal<Vec2> onUp;
    Signal<float> onWheel;
    /// For the widgets, during onDown: this touch is theirs.
    void claim() { touch_.onWidget = true; }

    /// A touch becomes a swipe with its first movement; this reports the point where it went down.
    Signal<const Gesture&> onSwipeStart;
    /// For every few pixels of the way, however far apart the samples were.
    Signal<const Gesture&> onSwipe;
    Signal<const Gesture&> onSwipeEnd;
    /// Every touch ends with this, swipe or not.
    Signal<const Gesture&> onTouchUp;

private:
    struct Event {
        enum Kind { Down, Move, Up, Wheel } kind;
        Vec2 value;
    };

    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release(Vec2 point);

    std::deque<Event> events_;
    Gesture touch_;
    bool down_ = false;
    bool swiping_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
};

inline Pointer& pointer() {
    return runWide<Pointer>();
}

} // namespace morvex
