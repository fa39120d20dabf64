/*
 * Takes a bomb from its appearing to its blast. awake leaves it without gravity, OnAnimationFinish
 * lets it fall, and Break erases and scores the blocks in its circle, then removes the bomb 0.3
 * seconds later. The touch controller finds the bomb under the finger and opens the combo before
 * it calls Break.
 */
#include "puzzle/blocks/bomb.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/sound.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/scoring/combo.hpp"
#include "puzzle/scoring/score.hpp"

namespace morvex {

void BombBlockController::awake() {
    parts_.body->setGravityScale(0);
    // The flag is only ever set, so one contact with anything but another bomb counts as landed
    // for good.
    parts_.collider->onCollision(*this, [this](Object& other) { landed_ |= other.tag != kBombTag; });
}

bool BombBlockController::isAlive() const {
    return parts_.collider->enabled();
}

void BombBlockController::OnAnimationFinish() {
    parts_.monsyoObj->setActive(false);
    parts_.body->setGravityScale(1);
}

void BombBlockController::Break() {
    Sound::PlaySE_Skill_BombTap();
    const auto caught = physics::objectsInCircle(object().position, Common::BLOCK_BOMB_COLLIDER_CIRCLE);
    ScoreModel::AdditionalBombScore(eraseBySkill(caught, Common::BLOCK_TYPE_BOMB, Common::DEAD_DELAY_TIME));

    instantiate(PrefabsManager::BombExplosionPrefab, object().position);
    // The collider doubles as the sign of life: isAlive turns false here, although the object
    // lasts until DeadDestroy.
    parts_.collider->setEnabled(false);
    parts_.body->setGravityScale(0);
    parts_.spriteAnm->setTrigger("IsDead");
    after(0.3f, &BombBlockController::DeadDestroy);
}

void BombBlockTouchController::onEnable() {
    pointer().onTouchUp(*this, &BombBlockTouchController::OnTouchDown);
}

void BombBlockTouchController::onDisable() {
    pointer().onTouchUp.disconnect(*this);
}

void BombBlockTouchController::OnTouchDown(const Gesture& touch) {
    if (state_ != State::GAME) return;
    if (const Ref<Object> bomb = touchedObject(touch, kBombTag)) {
        ScoreController::Instance()->BeginCombo();
        bomb->get<BombBlockController>()->Break();
    }
}

} // namespace morvex
