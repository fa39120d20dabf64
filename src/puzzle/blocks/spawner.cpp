/*
 * Times the drop of standard blocks. update adds up frame time until the interval is reached, then
 * spawn takes a block from the pool and restarts the count. SetContinue swaps in a long hold,
 * which the panel's dial shows running down.
 */
#include "puzzle/blocks/spawner.hpp"

#include "engine/animation/animator.hpp"
#include "engine/time/clock.hpp"
#include "foundation/common.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/photo_effects.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {
namespace {

constexpr float kHoldSeconds = Common::CONTINUE_RESPAWN_INTERVAL_TIME;

float presentInterval() {
    if (kSpawnIntervalEffect.isPresent()) return gameState().PhotoEfectMaxSpeedVal;
    return BlockModel::GetIntervalRespawnScond(currentPlay().TotalBlockClearNumber);
}

} // namespace

float BlockModel::GetIntervalRespawnScond(int totalRemoveCount) {
    const auto* row = MasterRespawnDao::GetMasterRespawnDtoByTotalRemoveCountAsc(totalRemoveCount);
    return row ? row->respawnScond : MasterRespawnDao::GetMinMasterRespawnDto();
}

void RespawnPointController::start() {
    // At strength 0 the stored interval is left alone and maxVal_ keeps its initial 0.5 seconds.
    if (kSpawnIntervalEffect.isPresent() && kSpawnIntervalEffect.strength() == 0) return;
    float& photoInterval = gameState().PhotoEfectMaxSpeedVal;
    photoInterval = kSpawnIntervalEffect.pick({0.5f, 1.0f, 1.5f}, photoInterval);
    maxVal_ = presentInterval();
}

void RespawnPointController::SetContinue() {
    interVal_ = 0;
    maxVal_ = kHoldSeconds;
    isContinueFlag_ = true;
}

void RespawnPointController::update() {
    if (state_ != State::GAME) return;
    interVal_ += clocks().delta();
    if (isContinueFlag_) RespawnLimitPanelView::Instance()->SetTime(kHoldSeconds - static_cast<float>(interVal_));
    if (hasReached(interVal_, maxVal_)) spawn();
}

void RespawnPointController::spawn() {
    pool_.take(object().worldPosition());
    const int erased = currentPlay().TotalBlockClearNumber;
    // The interval is looked up only when the erased count has changed since the last spawn: from
    // 12 to 15 it is, at 12 again it is not.
    if (std::exchange(beforeTotalBlockNumber_, erased) != erased) maxVal_ = presentInterval();
    interVal_ = 0;
    if (std::exchange(isContinueFlag_, false)) RespawnLimitPanelView::Instance()->FinishAnimation();
}

void RespawnLimitPanelView::Initialize() {
    parts_.panel->setActive(true);
    SetTime(kHoldSeconds);
}

void RespawnLimitPanelView::SetTime(float secondsLeft) {
    // With half the hold left the hand stands at 180 degrees. The clamp keeps it at 0 when a frame
    // carries the count past the end.
    parts_.seekBar->rotation = std::clamp(secondsLeft / kHoldSeconds, 0.f, 1.f) * 360;
}

void RespawnLimitPanelView::FinishAnimation() {
    parts_.anm->setTrigger("IsFadeOut");
}

} // namespace morvex
