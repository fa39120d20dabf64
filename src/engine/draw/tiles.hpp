#pragma once

#include "engine/core/math.hpp"

#include <cstdint>

namespace morvex {

class Bitmap;

/// Blends a picture repeated over `area`, which is given in the picture's pixels, within `box` of the target, filtered:
/// `toTile` leads from the target's pixels to the picture's, so that the pattern may be turned, stretched and moved.
/// The area's edges are smoothed. It walks the picture in whole steps that wrap
/// around its edges, a few operations a pixel, where a general filter works out every pixel's place anew; a turned
/// pattern then costs a fifth as much. False, with nothing drawn, for a map that shrinks the picture so far that a step
/// along a row passes a whole copy of it.
bool blendTiles(Bitmap& target, const Rect& box, const Bitmap& tile, const Transform& toTile, const Rect& area,
                Color color);

/// Fills `area`, which is given in the space that `toArea` leads to from the target's pixels, within `box`, with
/// smoothed edges: a turned rectangle, walked row by row, at a fraction of what a general shape costs.
void fillRectangle(Bitmap& target, const Rect& box, const Transform& toArea, const Rect& area, Color color);

} // namespace morvex
