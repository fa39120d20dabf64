#include "engine/ui/screen_wipe.hpp"

#include "engine/draw/painter.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input_system.hpp"

#include <array>

namespace morvex {
namespace {

constexpr float kCovered = 1;
constexpr float kGone = 2;
// How far the top of an edge runs ahead of its bottom, in heights.
constexpr float kSlant = 0.3f;
// The share of a sweep by which the last band starts after the first.
constexpr float kLag = 0.3f;

/// How far across an edge has come, eased, that starts `delay` into the sweep.
float travelled(float sweep, float delay) {
    const float t = std::clamp((sweep - delay) / (1 - kLag), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

} // namespace

void ScreenWipe::onAttach() {
    blocker_ = object().add<TouchBlocker>();
    blocker_->setEnabled(false);
}

// Called while it uncovers, it turns back.
void ScreenWipe::cover() {
    goal_ = kCovered;
    playing_ = true;
    blocker_->setEnabled(true);
}

void ScreenWipe::uncover() {
    progress_ = std::max(progress_, kCovered);
    goal_ = kGone;
    playing_ = true;
    blocker_->setEnabled(true);
}

void ScreenWipe::update() {
    if (!playing_) return;
    const float step = clocks().realDelta() / seconds;
    progress_ = std::clamp(goal_, progress_ - step, progress_ + step);
    if (progress_ != goal_) return;
    playing_ = false;
    if (goal_ == kCovered) return onCovered.emit();
    progress_ = 0;
    blocker_->setEnabled(false);
    onUncovered.emit();
}

void ScreenWipe::draw(const Painter& painter) {
    const Rect area = object().rect();
    if (progress_ == kCovered) return painter.fill(area, colors.back());
    const float slant = area.size().y * kSlant;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float delay = colors.size() > 1 ? kLag * i / (colors.size() - 1) : 0;
        const float front = std::lerp(area.min.x - slant, area.max.x, travelled(progress_, delay));
        const float back = std::lerp(area.min.x - slant, area.max.x, travelled(progress_ - kCovered, kLag - delay));
        if (front <= back) continue;
        const std::array<Vec2, 4> band{
            {{back, area.min.y}, {front, area.min.y}, {front + slant, area.max.y}, {back + slant, area.max.y}}};
        painter.clipped(area).fillConvex(band, colors[i]);
    }
}

} // namespace morvex
