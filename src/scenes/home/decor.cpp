#include "screens/home/decor.hpp"

#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/common.hpp"
#include "puzzle/decor/effects.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/palette.hpp"

namespace morvex {
namespace {

constexpr float kRadius = 0.29f;

void layOutBurst(Object& burst) {
    burst.name = "Burst";
    burst.add<ExplosionCharacterController>();
    for (const Color color : {kit::kCoral, kit::kSun, kit::kTeal, kit::kSky, kit::kSun, kit::kCoral}) {
        Object& piece = burst.child("Piece", {.size = uniform(0.34f)});
        piece.add<Sprite>({.picture = "Effects/Star", .color = color});
        piece.add<Body>({.gravityScale = 2, .linearDamping = 2});
    }
}

void layOutCharacter(Object& character) {
    character.name = character.tag = HomeCharacterController::kTag;
    character.size = uniform(2 * kRadius);
    std::vector<Picture> pictures;
    for (int kind = 0; kind < Common::kStressKinds; ++kind)
        pictures.emplace_back("Inline/stresses_" + std::to_string(kind));
    auto& sprite = character.add<Sprite>();
    // It sinks like a balloon, and is wider than it looks so that a finger can catch it.
    character.add<Body>({.gravityScale = 0.25f, .linearDamping = 2.4f});
    character.add<Collider>({.shape = CircleShape{kRadius + 0.08f}});
    character.add<HomeCharacterController>(
        {.spriteList = std::move(pictures), .targetSprite = sprite, .explosionPrefab = layOutBurst});
}

} // namespace

void addDecor(Object& scene) {
    scene.child("Camera").add<Camera>();

    // They come from behind the header on either side of the heroine, and end on a floor behind the stage map.
    Object& shots = scene.child("HomeShotPoint");
    for (const float x : {-2.86f, -0.42f}) shots.child("ShotPoint", {.at = {x, 4.75f}});
    auto& controller = shots.add<HomeShotPointController>(layOutCharacter);
    shots.add<Collider>({.shape = boxShape({{-3.2f, -1.2f}, {3.2f, -0.65f}})})
        .onCollision(controller, &HomeShotPointController::OnCollision);
}

} // namespace morvex
