/*
 * Scrolls by setting the content's y; drags, glides and settle() go through moveBy(), which clamps
 * it and ends the glide at a bound. Touches add up pixels in draggedThisFrame_, update() turns
 * them into velocity_, and once the finger lifts that speed carries the content on. scrollTo()
 * sets y unclamped and leaves the bounds to settle().
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/draw/canvas.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"

namespace morvex {
namespace {

// Per second. A glide at speed v comes to rest v / kFriction pixels further on.
constexpr float kFriction = 5;
constexpr float kRestingSpeed = 5;
// The weight of the latest frame in the finger's speed.
constexpr float kSpeedSmoothing = 0.4f;

constexpr float kThumbWidth = 8;
constexpr float kThumbMargin = 3;
constexpr float kShortestThumb = 40;

} // namespace

void ScrollView::onAttach() {
    constexpr Vec2 kTopRight{1, 1};
    object().add<Clip>();
    content_ =
        object().child(style_.contentName, {.size = {object().size.x, 0}, .anchor = side::top, .pivot = side::top});
    thumb_ = object().child("Thumb", {.anchor = kTopRight, .pivot = kTopRight, .active = false});
    thumb_->add<Box>({.color = style_.thumbColor, .radius = kRound});
}

float ScrollView::maxOffset() const {
    return std::max(0.f, content_->size.y - object().size.y);
}

void ScrollView::scrollTo(float offset) {
    stop();
    content_->position.y = offset;
}

void ScrollView::settle() {
    moveBy(0);
    thumb_->setActive(maxOffset() > 0);
    // Also keeps the division by maxOffset() below from meeting zero.
    if (!thumb_->active()) return;
    const float track = object().size.y - 2 * kThumbMargin;
    thumb_->size = {kThumbWidth, std::max(kShortestThumb, track * object().size.y / content_->size.y)};
    // In a view 406 high with content of 812, the track is 400, the thumb 200 and its travel 200;
    // at offset 203 of 406 the thumb hangs 103 below the top.
    thumb_->position = {-kThumbMargin, -kThumbMargin - (track - thumb_->size.y) * offset() / maxOffset()};
}

void ScrollView::update() {
    const float seconds = clocks().realDelta();
    if (seconds <= 0) return;
    if (fingerY_) {
        // A finger that rests before it lifts sheds its speed, from 1000 to 600 to 360 in two
        // frames.
        velocity_ = std::lerp(velocity_, std::exchange(draggedThisFrame_, 0) / seconds, kSpeedSmoothing);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        const float slowed = velocity_ * std::exp(-kFriction * seconds);
        // velocity_ takes the slowed value before moveBy() runs, so a stop() at a bound is not
        // overwritten.
        moveBy((std::exchange(velocity_, slowed) - slowed) / kFriction);
    }
}

void ScrollView::touchDown(Vec2 point) {
    fingerY_ = point.y;
    draggedThisFrame_ = 0;
}

void ScrollView::touchMove(Vec2 point) {
    const float pixels = point.y - *std::exchange(fingerY_, point.y);
    draggedThisFrame_ += pixels;
    moveBy(pixels);
}

void ScrollView::glideBy(float pixels) {
    if (pixels * velocity_ < 0) stop();
    velocity_ += pixels * kFriction;
}

void ScrollView::moveBy(float pixels) {
    const float wanted = offset() + pixels;
    content_->position.y = std::clamp(wanted, 0.f, maxOffset());
    if (offset() != wanted) stop();
}

} // namespace morvex
