/*
 * Lists cameras as they are enabled, newest first, and maps the world to the screen through the
 * first that still runs.
 */
#include "engine/draw/camera.hpp"

#include "engine/core/runtime.hpp"

namespace morvex {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> lastEnabledFirst;
};

} // namespace

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : runWide<Cameras>().lastEnabledFirst) {
        if (camera && camera->isRunning()) return camera;
    }
    return {};
}

Rect Camera::screenArea() const {
    return {(viewport.min - side::centre) * kScreenSize, (viewport.max - side::centre) * kScreenSize};
}

Transform Camera::view() const {
    const float halfHeight =
        fieldOfView ? kCameraDistance * std::tan(*fieldOfView / 2 * kRadiansPerDegree) : orthographicSize;
    const Rect area = screenArea();
    // By default half the view is kScreenSize.y / 200 units and half the area kScreenSize.y / 2
    // pixels, giving 100 pixels per unit.
    const float zoom = area.size().y / 2 / halfHeight;
    return Transform::of(area.centre() - object().worldPosition() * zoom, 0, uniform(zoom));
}

void Camera::onEnable() {
    auto& cameras = runWide<Cameras>().lastEnabledFirst;
    // Disabling removes nothing, so without this a camera enabled again would stand here twice.
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
    cameras.emplace(cameras.begin(), this);
}

} // namespace morvex
