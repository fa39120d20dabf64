#pragma once

#include "engine/draw/bitmap.hpp"

namespace morvex {

class PaintWatcher;

/// The picture of the scenes, at the reference size. It needs no window and is drawn only on request:
///
///     screen.draw().savePng(file);
class Screen {
public:
    /// Draws the world through the main camera, and the canvases. The watcher, if any, hears of each thing drawn.
    const Bitmap& draw(PaintWatcher* watcher = nullptr);

private:
    Bitmap frame_{static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)};
};

} // namespace morvex
