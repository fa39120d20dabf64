#pragma once

#include "engine/input/pointer.hpp"

namespace morvex {

/// A touch that travels no further, in pixels, is no swipe.
inline constexpr float kLeastSwipeTravel = 30;

/// The way in which a finished touch turns a row of pages: 1 for a swipe to the left, -1 for one to the right. A
/// movement of kLeastSwipeTravel or less, or one that is not mostly sideways, gives 0.
inline int pageTurnOf(const Gesture& touch) {
    const Vec2 travel = touch.position - touch.start;
    if (std::abs(travel.x) <= std::max(kLeastSwipeTravel, std::abs(travel.y))) return 0;
    return travel.x < 0 ? 1 : -1;
}

} // namespace morvex
