#pragma once

#include "engine/core/object.hpp"

#include <optional>

namespace morvex {

inline constexpr float kPixelsPerUnit = 100;
/// How far a perspective camera stands from the flat world.
inline constexpr float kCameraDistance = 10;
/// The field of view at which a perspective camera shows the whole layout.
inline constexpr float kWholeFieldOfView = 59.2f;

struct CameraStyle {
    /// Half the height of what it sees, in world units.
    float orthographicSize = kScreenSize.y / 2 / kPixelsPerUnit;
    /// Vertical, in degrees. With one the camera is a perspective camera, and `orthographicSize` does not count.
    std::optional<float> fieldOfView;
    /// In fractions of the screen, from its bottom left. The window adds its own bars around the screen.
    Rect viewport{{0, 0}, {1, 1}};
    Color background = Color::grey(0);
    /// The sorting layers, from the back to the front.
    std::vector<std::string> layers{"Background", "Default", "Foreground"};
};

/// Shows the world around its object's position. One camera is in use at a time: swap them by activation.
class Camera : public Component, public CameraStyle {
public:
    using Setup = CameraStyle;
    explicit Camera(Setup style = {}) : CameraStyle(std::move(style)) {}

    /// The running camera that was switched on last, or an empty handle. Without one the world is not drawn.
    static Ref<Camera> main();

    /// From the world to the screen.
    Transform view() const;
    Rect screenArea() const;
    Vec2 worldToScreen(Vec2 point) const { return view() * point; }
    Vec2 screenToWorld(Vec2 point) const { return view().inverse() * point; }

private:
    void onEnable() override;
};

} // namespace morvex
