#pragma once

#include "scenes/kit/kit.hpp"

namespace morvex {

/// A round button opposite a window's close button, which shows one of the window's pop-ups.
inline void addCornerButton(const kit::WindowFrame& window, std::string name, Picture icon, Object& popup) {
    const Vec2 close = window.close.object().position;
    kit::roundButton(window.body, std::move(name), {.icon = std::move(icon), .at = {-close.x, close.y}})
        .onClick(popup, [&popup] { popup.setActive(true); });
}

} // namespace morvex
