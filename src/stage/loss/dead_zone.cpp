/*
 * Watches for blocks that spill out of the field and turns the fatal one into a lost life. The
 * zone counts entries down, hands the last block to the kill camera and tells the play. The camera
 * then follows that block in slow motion, glides home and only at the end takes the life and
 * checks for game over. Time scale, view and cameras are changed at the start and put back in
 * stages along the way.
 */
#include "stage/loss/dead_zone.hpp"

#include "engine/animation/tween.hpp"
#include "engine/draw/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/clock.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/pause.hpp"

namespace morvex {
namespace {

constexpr float kSlowMotion = 0.2f;
/// Of game time.
constexpr float kFollowSeconds = 1;
// A share of the distance still left: after 100 frames about 37% of the way to a resting block
// remains, as 0.99 to the power of 100 is 0.37.
constexpr float kFollowSharePerFrame = 0.01f;
/// The camera zooms in while the block is this near, its own height over the field included.
constexpr float kZoomReach = 10.1f;
constexpr float kZoomStep = 0.5f;
constexpr float kNarrowestView = 30;

} // namespace

void DeadZoneController::start() {
    zone_->get<Collider>()->onTrigger(*this, &DeadZoneController::onEntry);
}

void DeadZoneController::onEntry(Object& other) {
    // Blocks that spill in the same step as the fatal one are told after the zone was hidden.
    if (state_ != State::GAME || !zone_->active() || other.tag != kBlockTag) return;
    // With a count of 3, the first two blocks only lower it and the third is fatal. The count is
    // refilled below for the next life.
    if (--GameOverStressCount > 0) return;
    KillCameraController::Instance()->SetTargetGameObject(other);
    currentPlay().OnChangeUpdateKillCamera();
    GameOverStressCount = GameOverStressMax;
}

void DeadZoneController::OnDeadGameObject() {
    LimitLifeModel::Instance()->DecrementLife(1);
}

void KillCameraController::Play() {
    // A second start would save the moved position and narrowed view as the ones to return to.
    if (lookFlag_) return;
    // A pause takes hold a frame late, so a block can still spill under its panel.
    PauseController::Instance()->Resume();
    look(true);
    parts_.deadZone->setActive(false);
    clocks().timeScale = kSlowMotion;
    home_ = parts_.killCamera->object().position;
    defaultFieldOfView_ = *parts_.killCamera->fieldOfView;
    run(follow());
}

void KillCameraController::look(bool looking) {
    lookFlag_ = looking;
    parts_.mainCamera->setActive(!looking);
    parts_.normalCanvas->setActive(!looking);
    parts_.killCamera->object().setActive(looking);
    parts_.killCanvas->setActive(looking);
}

Routine KillCameraController::follow() {
    // Game time runs at a fifth of its speed here, so this one second lasts about five real ones.
    const double end = clocks().now() + kFollowSeconds;
    while (!hasReached(clocks().now(), end)) {
        co_await nextFrame();
        UpdateStart();
    }
    InitEnd();
}

void KillCameraController::UpdateStart() {
    // A block that has burst waits hidden in its pool.
    if (!targetGameObject_ || !targetGameObject_->activeInHierarchy()) return;
    // When the block is gone, the camera just stays where it is until the time is up.
    Camera& camera = *parts_.killCamera;
    Vec2& position = camera.object().position;
    const Vec2 target = targetGameObject_->worldPosition();
    position = lerp(position, target, kFollowSharePerFrame);
    if (std::hypot(distance(position, target), kCameraDistance) <= kZoomReach) {
        camera.fieldOfView = std::max(*camera.fieldOfView - kZoomStep, kNarrowestView);
    }
}

void KillCameraController::InitEnd() {
    // Full speed returns before the camera glides home, so only the chase is slow.
    clocks().timeScale = 1;
    tween::moveTo(parts_.killCamera->object(), home_,
                  {.onUpdate = tied(*this, &KillCameraController::UpdateHandler),
                   .onComplete = tied(*this, &KillCameraController::EndAnimationCompleteHandler)});
}

void KillCameraController::UpdateHandler() {
    parts_.killCamera->fieldOfView = std::min(*parts_.killCamera->fieldOfView + kZoomStep, defaultFieldOfView_);
}

void KillCameraController::EndAnimationCompleteHandler() {
    // The glide may end before the steps of `UpdateHandler` have widened the view fully, so it is
    // set outright.
    parts_.killCamera->fieldOfView = defaultFieldOfView_;
    look(false);
    // The life must go before the check: with one left, it drops to 0 and the check then reports
    // the game over.
    DeadZoneController::Instance()->OnDeadGameObject();
    LimitLifeModel::Instance()->GameOverLifeLimit();
}

void LimitLifeModel::DecrementLife(int decrementValue) {
    currentPlay().LimitLife -= decrementValue;
}

void LimitLifeModel::GameOverLifeLimit() {
    if (currentPlay().LimitLife < 1) dispatchEvent(GAME_OVER);
}

void LimitLifeView::SetLimitLife(int life) {
    // Lights the first `life` icons: 2 of 3 leaves the last one dark, and 0 or less darkens them
    // all.
    for (int index = 0; const Ref<Object>& icon : lifeIconList_) icon->setActive(index++ < life);
}

} // namespace morvex
