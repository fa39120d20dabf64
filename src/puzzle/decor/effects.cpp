/*
 * Drives the short-lived effects and the shake. HanabiPointController launches objects at a steady
 * rate, and a HanabiController flies along its own axis until a timer bursts it into sparks.
 * OnShake rattles the frame, jolts the living blocks and drops the current chain.
 */
#include "puzzle/decor/effects.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/particles.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/clock.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/chain/draw_line.hpp"

namespace morvex {
namespace {

// A heap at rest trembles by far less than this, in either direction.
constexpr float kRisingSpeed = 0.05f;

void jolt(BlockController& block) {
    // randomInt leaves out its upper bound, so about one block in three is passed over. A block
    // already rising gets no second push, which keeps quick shakes from adding up.
    if (randomInt(0, 3) == 0 || !block.FixedFlag() || block.body().velocity().y > kRisingSpeed) return;
    block.body().addForce(Vec2{0, 100} * Common::BASE_FORCE_WITH_SHAKE);
    for (const float sideways : {60.f, -60.f}) {
        // The two sides are drawn separately, so a block may be pushed to one side, to neither, or
        // to both, which cancels out.
        if (randomInt(0, 2) == 0) block.body().addForce(Vec2{sideways, 0} * Common::BASE_FORCE_WITH_SHAKE);
    }
}

} // namespace

void scatterChildren(Object& explosion) {
    for (float side = 1; const auto& piece : explosion.children()) {
        piece->get<Body>()->addForce({side * randomFloat(222, 444), randomFloat(222, 444)});
        side = -side;
    }
}

void ParticleCommon::update() {
    const Ref<Particles> particles = object().get<Particles>();
    // The count rises only in frames without live particles. An object that has no Particles is
    // not removed here.
    if (particles && particles->liveCount() == 0 && ++pcount == 60) object().destroy();
}

void HanabiController::start() {
    parts_.imgTransform->scale = uniform(randomFloat(0, 1));
    speed_ = randomFloat(1, 5);
    after(randomFloat(1.5f, 2), &HanabiController::Exp);
}

void HanabiController::update() {
    object().position += Transform::of({}, object().rotation).yAxis * speed_ * clocks().delta();
}

void HanabiController::Exp() {
    const Object& burst = instantiate(parts_.explosionPrefab, object().worldPosition());
    for (float side = 1; const auto& spark : burst.children()) {
        // The signs are opposed, so sparks fly in turn down to the right and up to the left.
        spark->get<Body>()->addForce({side * randomFloat(222, 444), -side * randomFloat(444, 888)});
        side = -side;
    }
    object().destroy();
}

void HanabiPointController::update() {
    if (!play_) return;
    intVal_ += clocks().delta();
    if (!hasReached(intVal_, setup_.maxVal)) return;
    intVal_ = 0;
    const auto& shotPoints = object().children();
    // The object needs at least one child, or at() throws.
    instantiate(setup_.character, shotPoints.at(randomInt(0, static_cast<int>(shotPoints.size())))->worldPosition());
}

void WakuController::OnShake() {
    // Does nothing while time is slowed or stopped.
    if (clocks().timeScale < 1) return;
    tween::shake(*waku, {-0.5f, -0.5f});
    for (const Ref<Object>& object : scenes().findAllWithTag(kBlockTag)) {
        if (BlockController& block = *object->get<BlockController>(); block.isAlive()) jolt(block);
    }
    DrawLineModel::Instance()->DrawAllClear();
}

} // namespace morvex
