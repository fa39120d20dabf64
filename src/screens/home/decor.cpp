/*
 * Spawns small touchable figures at random places and lets a touch burst them. The spawner runs an
 * endless routine, and each figure picks its own picture, listens for touches and sets its own
 * end.
 */
#include "screens/home/decor.hpp"

#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics/physics.hpp"
#include "puzzle/decor/effects.hpp"

namespace morvex {
namespace {

constexpr float kLifetime = 6;

Ref<Object> characterAt(Vec2 screenPoint) {
    // Several objects can lie under the finger, so the tag picks out a figure among them.
    for (const Ref<Object>& found : physics::objectsAt(Camera::main()->screenToWorld(screenPoint))) {
        if (found->tag == HomeCharacterController::kTag) return found;
    }
    return {};
}

} // namespace

Routine HomeShotPointController::shoot() {
    co_await waitSeconds(5);
    const auto& points = object().children();
    while (true) {
        // The index needs at least one child to choose from.
        instantiate(characterHome_, points[randomInt(0, static_cast<int>(points.size()))]->worldPosition());
        co_await waitSeconds(2);
    }
}

void HomeCharacterController::awake() {
    parts_.targetSprite->picture = randomOf(parts_.spriteList);
    pointer().onTouchUp(*this, &HomeCharacterController::OnTouchDown);
    after(kLifetime, &HomeCharacterController::CharaDelete);
}

void HomeCharacterController::OnTouchDown(const Gesture& gesture) {
    const Ref<Object> picked = characterAt(gesture.position);
    // Each living figure hears the touch itself, so one hit makes every one of them leave an
    // explosion at the touched figure's place and then go.
    if (!picked || object().isDoomed()) return;
    scatterChildren(instantiate(parts_.explosionPrefab, picked->worldPosition()));
    CharaDelete();
}

} // namespace morvex
