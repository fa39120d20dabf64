#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <span>

namespace morvex {

/// Rays out of the middle of a disc, each as wide as the gap beside it, the first straight up. Their opacity falls
/// with the distance from the middle, through stops evenly spaced from the middle to the edge.
struct Rays {
    int count = 16;
    std::span<const float> fade;

    /// Where one of a ray's two sides points, in the unit disc: `side` is -1 for the one before it clockwise, 1 for the
    /// one after.
    Vec2 edge(int ray, int side) const;
};

/// How much of each pixel of `box` the rays cover, times their opacity there, from 0 to 255: a mask of the box's size,
/// rows `stride` bytes apart, that starts cleared. `disc` leads from the unit disc, y up, to the pixels, y down. Each
/// pixel's share is worked out from its distances to the rays' edges, so that a ray turned by any angle is as smooth as
/// an upright one, at a cost that grows with the area and not with the picture that a turned copy would need.
void coverRays(const Rays& rays, const Transform& disc, const Rect& box, std::span<std::uint8_t> mask, int stride);

} // namespace morvex
