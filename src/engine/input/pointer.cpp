#include "engine/input/pointer.hpp"

namespace morvex {
namespace {

// Well under the width of the smallest block, so that a fast drag cannot jump one.
constexpr float kSwipeStep = 12;

} // namespace

// A second touch waits for the next frame, so that code which reads the state sees each touch.
void Pointer::dispatch() {
    wentDown_ = wentUp_ = false;
    while (!events_.empty() && !wentUp_) {
        const Event event = events_.front();
        events_.pop_front();
        switch (event.kind) {
        case Event::Down: press(event.value); break;
        case Event::Move: moveTo(event.value); break;
        case Event::Up: release(event.value); break;
        case Event::Wheel: onWheel.emit(event.value.y); break;
        }
    }
}

void Pointer::press(Vec2 point) {
    if (down_) return moveTo(point);
    down_ = wentDown_ = true;
    touch_ = {.position = point, .start = point};
    onDown.emit(point);
}

void Pointer::moveTo(Vec2 point) {
    const Vec2 from = touch_.position;
    if (point == from) return;
    if (down_) {
        if (!std::exchange(swiping_, true)) onSwipeStart.emit(touch_);
        const float steps = std::ceil(distance(from, point) / kSwipeStep);
        for (float step = 1; step <= steps; ++step) {
            touch_.position = lerp(from, point, step / steps);
            onSwipe.emit(touch_);
        }
    }
    touch_.position = point;
    onMove.emit(point);
}

void Pointer::release(Vec2 point) {
    if (!down_) return;
    moveTo(point);
    down_ = false;
    wentUp_ = true;
    if (std::exchange(swiping_, false)) onSwipeEnd.emit(touch_);
    onTouchUp.emit(touch_);
    onUp.emit(point);
}

} // namespace morvex
