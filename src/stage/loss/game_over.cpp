/*
 * Ends a lost play along two independent tracks that Play starts together. A timer leads on to the
 * event's result after 1.5 seconds or to the "Load" scene after 2.5, while the panel's animation
 * reports its own end through AnimationComplete. Neither track waits for the other.
 */
#include "stage/loss/game_over.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/animator.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/result/result_controller.hpp"
#include "stage/result/result_view.hpp"

namespace morvex {

void GameOverController::Play() {
    gameOverPanel_->setActive(true);
    gameOverPanel_->get<Animator>()->setTrigger("IsPlay");
    SoundSystemManager::StopBgm();
    Sound::PlaySE_NotCrearStamp();
    if (gameState().EventMode) {
        after(1.5f, &GameOverController::EventGoResult);
    } else {
        after(2.5f, &GameOverController::GameOverHome);
    }
}

void GameOverController::GameOverHome() {
    CommContoller::Instance()->SetBlack(true);
    CommContoller::Instance()->SetStressImage();
    changeScene("Load", TYPE_WIPE);
}

void GameOverController::EventGoResult() {
    // The label is filled here because ResultController starts the result without writing it.
    ResultScoreController::Instance()->setScore();
    ResultController::Instance()->Play();
}

// For a stage this only hides the panel; the play's state matters in event mode alone.
void GameOverController::AnimationComplete() {
    gameOverPanel_->setActive(false);
    // The player may be leaving the result already.
    if (gameState().EventMode && currentPlay().state() == PuzzleSystemManager::State::GAME_OVER) {
        currentPlay().OnChangeUpdateResult();
    }
}

} // namespace morvex
