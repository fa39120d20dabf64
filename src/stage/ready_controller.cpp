/*
 * Shows the ready panel when a play opens and lets the end of its animation, not a timer, hide it
 * and dispatch the game.
 */
#include "stage/ready_controller.hpp"

#include "engine/animation/animator.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {

void ReadyController::awake() {
    if (CheckInstance()) readyPanel_->setActive(false);
}

void ReadyController::Play() {
    readyPanel_->setActive(true);
    readyPanel_->get<Animator>()->setTrigger("IsPlay");
}

void ReadyController::AnimationComplete() {
    readyPanel_->setActive(false);
    GameModel::Instance()->DispatchGame();
}

} // namespace morvex
