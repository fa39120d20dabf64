#pragma once

#include "engine/draw/bitmap.hpp"

namespace morvex {

/// The picture of the scenes, at the reference size. It needs no window and is drawn only on request:
///
///     screen.draw().savePng(file);
class Screen {
public:
    /// Draws the world through the main camera, and the canvases.
    const Bitmap& draw();

private:
    Bitmap frame_{static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)};
};

} // namespace morvex
