#pragma once

#include "engine/draw/camera.hpp"

namespace morvex {

/// The inside of the tray, up to the rim of its low right wall.
inline constexpr Rect kTray{{-3.05f, -3.9f}, {2.15f, 0.4f}};

/// For every camera that looks at the field.
CameraStyle fieldCameraStyle();

struct Field {
    Object& frame;
    Object& deadZone;
};

/// All of a play that stands in the world: the office, the tray with its gutter, the heroine and the spawner.
Field addField(Object& scene, Object& controllers);

} // namespace morvex
