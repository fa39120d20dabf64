#pragma once

#include "engine/draw/canvas.hpp"
#include "engine/ui/input_system.hpp"

namespace morvex {

/// Where the widgets that take touches stand at one moment. Good until the hierarchy changes.
class TouchMap {
public:
    struct Target {
        Touchable* widget;
        CanvasItem item;
        /// Not switched off by itself, a group or the input system.
        bool reacts;
    };

    TouchMap();

    /// From the back to the front.
    const std::vector<Target>& targets() const { return targets_; }
    /// The foremost at a screen point, if any.
    const Target* at(Vec2 point) const;
    const Target* of(const Touchable* widget) const;

private:
    std::vector<Target> targets_;
};

} // namespace morvex
