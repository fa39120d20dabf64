/*
 * Registers a builder for each of four kinds of block; a builder turns the object it is handed
 * into a complete block. addBall comes first and makes the physics, the face and the animator, and
 * the references it returns go on to the helpers that add animation states and to the block's
 * controller. The opening state, Idle or Appear, is declared ahead of those that wait for IsHit or
 * IsDead. Three kinds share finishBlock, while the bomb fills a smaller setup of its own.
 */
#include "engine/animation/animator.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "puzzle/blocks/bomb.hpp"
#include "puzzle/blocks/skill_blocks.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/decor/effects.hpp"
#include "scenes/kit/palette.hpp"
#include "scenes/play/templates.hpp"

namespace morvex {
namespace {

constexpr float kRadius = 0.45f;
constexpr float kBigRadius = 0.5f;

/// What all blocks are made of. Animations play on the face, so that they leave the collider alone.
struct Ball {
    Body& body;
    Collider& collider;
    Sprite& sprite;
    Object& face;
    Animator& animator;
};

// The face reaches 0.01 past the collider all round: radius 0.45 gives a collider 0.9 wide and a
// face 0.92 wide, so the faces of touching blocks overlap by 0.02.
Ball addBall(Object& block, std::string_view tag, float radius, Picture picture = {},
             std::string layer = kForwardBlockLayer) {
    block.tag = tag;
    Object& face = block.child("Face", {.size = uniform(2 * radius + 0.02f)});
    return {.body = block.add<Body>({.mass = 55, .angularDamping = 0.5f}),
            .collider = block.add<Collider>({.shape = CircleShape{radius}, .friction = 0.2f, .restitution = 0.1f}),
            .sprite = face.add<Sprite>({.picture = std::move(picture), .sorting = {std::move(layer)}}),
            .face = face,
            .animator = block.add<Animator>()};
}

// Leaves the face at scale 0 and alpha 0. A block that is used again needs a state that resets
// both, as Idle does in buildStandardBlock.
void addDeath(const Ball& ball) {
    ball.animator.state("Dead")
        .on("IsDead")
        .scale(ball.face, {{0, 1}, {0.07f, 1.3f, Ease::OutQuad}, {0.2f, 0, Ease::InQuad}})
        .alpha(ball.face, {{0.1f, 1}, {0.2f, 0}});
}

AnimationState& addAppearing(const Ball& ball) {
    return ball.animator.state("Appear").scale(ball.face, {{0, 0}, {0.4f, 1, Ease::OutBack}});
}

// Hangs on the block, beside the face, so that the scaling of Hit and Dead does not reach it. At
// radius 0.45 it is 1.17 wide and stands out around the face.
Object& addMarker(Object& block, std::string name, Picture picture, float radius) {
    Object& marker = block.child(std::move(name), {.size = uniform(radius * 2.6f), .active = false});
    marker.add<Sprite>({.picture = std::move(picture), .sorting = {"Foreground"}});
    marker.add<Animator>().state("Turn").rotate(marker, {{0, 0}, {4, -360}}).loop();
    return marker;
}

// Adds states and children besides filling the setup, so call it once for a block, after the
// opening state is declared.
BlockController::Setup finishBlock(Object& block, const Ball& ball, float radius) {
    ball.animator.state("Hit").on("IsHit").scale(ball.face,
                                                 {{0, 1}, {0.06f, 1.35f, Ease::OutQuad}, {0.24f, 1, Ease::OutBack}});
    addDeath(ball);
    return {.body = ball.body,
            .collider = ball.collider,
            .spriteRenderer = ball.sprite,
            .spriteAnm = ball.animator,
            .maker = addMarker(block, "Maker", "Blocks/Marker", radius),
            .makerCoin = addMarker(block, "MakerCoin", "Blocks/MarkerCoin", radius),
            .explosionPrefab = PrefabsManager::DebrisPrefab};
}

void buildStandardBlock(Object& block) {
    const Ball ball = addBall(block, kBlockTag, kRadius, {}, "Default");
    // Every stay outside the pool begins here, whole again.
    ball.animator.state("Idle").scale(ball.face, {{0, 1}}).alpha(ball.face, {{0, 1}});
    block.add<BlockController>(finishBlock(block, ball, kRadius));
}

void buildBigBlock(Object& block) {
    const Ball ball = addBall(block, kBlockTag, kBigRadius);
    ball.face.child("Ring", {.size = ball.face.size})
        .add<Sprite>({.picture = "Blocks/BigRing", .sorting = ball.sprite.sorting});
    AnimationState& appear = addAppearing(ball);
    // The callback needs the controller, and the controller needs finishBlock, which adds Hit and
    // Dead to the same animator. The reference to Appear must therefore stay valid while states
    // are added.
    appear.atEnd(block.add<BigBlockController>(finishBlock(block, ball, kBigRadius)),
                 &BigBlockController::OnAnimationFinish);
}

void buildRainbowBlock(Object& block) {
    const Ball ball = addBall(block, kBlockTag, kRadius, "Blocks/Large/Rainbow");
    ball.face.child("Glitter", {.size = uniform(0.7f)})
        .add<Particles>(
            {.picture = "Effects/Spark", .sorting = {"Foreground"}, .rate = 5, .size = {0.25f, 0.45f}, .growth = 0.3f});
    addAppearing(ball);
    block.add<RainbowBlockController>(finishBlock(block, ball, kRadius));
}

void buildBomb(Object& block) {
    const Ball ball = addBall(block, kBombTag, kRadius, "Blocks/Large/Bomb");
    // A child of the block and not of the face, because Appear scales the two on different tracks.
    Object& emblem = block.child("Monsyo", {.size = uniform(1.6f)});
    emblem.add<Sprite>({.picture = "Effects/Burst", .color = kit::kSun});
    auto& bomb = block.add<BombBlockController>(
        {.body = ball.body, .collider = ball.collider, .spriteAnm = ball.animator, .monsyoObj = emblem});
    // The face is full size after 0.4 seconds, but the emblem's tracks run on to 0.75. Throb
    // starts at scale 1, where Appear left the face, so nothing jumps.
    addAppearing(ball)
        .scale(emblem, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.6f, 1}, {0.75f, 0, Ease::InBack}})
        .rotate(emblem, {{0, 0}, {0.75f, 120}})
        .atEnd(bomb, &BombBlockController::OnAnimationFinish)
        .then("Throb");
    ball.animator.state("Throb")
        .scale(ball.face, {{0, 1}, {0.15f, 1.16f, Ease::OutQuad}, {0.6f, 1, Ease::InOutSine}})
        .loop();
    addDeath(ball);
}

} // namespace

void defineBlockTemplates() {
    scenes().defineTemplate(RespawnPointController::kBlockPrefab, buildStandardBlock);
    scenes().defineTemplate(PrefabsManager::BigBlock, buildBigBlock);
    scenes().defineTemplate(PrefabsManager::RainbowBlock, buildRainbowBlock);
    scenes().defineTemplate(PrefabsManager::BombBlock, buildBomb);
}

} // namespace morvex
