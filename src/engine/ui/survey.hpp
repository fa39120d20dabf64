#pragma once

#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace morvex {

struct VisibleText {
    std::string path;
    std::string text;
};

struct ReachableControl {
    std::string path;
    /// The first text on it.
    std::string label;
    /// A screen point, in whole pixels, at which a touch reaches it.
    Vec2 point;
};

/// The texts on canvases that are not empty, transparent or clipped away, from the back to the front.
std::vector<VisibleText> visibleTexts();

/// The buttons and input fields that would react to a touch now, also where only a part of them is free.
std::vector<ReachableControl> reachableControls();

} // namespace morvex
