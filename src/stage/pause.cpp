/*
 * Freezes a play by setting the time scale to 0, and sets it back to 1 on each way out. The state
 * guards the order of calls: Pause acts only from IDLE, and the exits change scene only from
 * PAUSE. Leaving for home also moves to WAIT, so a second press cannot owe another life while the
 * farewell is spoken.
 */
#include "stage/pause.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/clock.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/rules.hpp"

namespace morvex {
namespace {

// Time must run for the farewell, but a spill or a new block would only get in its way.
void abandonPlay() {
    PuzzleSystemManager::stopPlay();
    // These exits do not pass through Resume, so the scale that Pause set to 0 has to be restored
    // here.
    clocks().timeScale = 1;
}

} // namespace

void PauseController::Pause() {
    if (state_ != State::IDLE) return;
    pausePanel_->setActive(true);
    clocks().timeScale = 0;
    kPauseLines.play();
    state_ = State::PAUSE;
}

void PauseController::Resume() {
    if (state_ != State::PAUSE) return;
    clocks().timeScale = 1;
    pausePanel_->setActive(false);
    state_ = State::IDLE;
    DrawLineModel::Instance()->DrawAllClear();
}

void PauseController::Retry() {
    kRetryLines.play();
    if (state_ != State::PAUSE) return;
    abandonPlay();
    CommContoller::Instance()->SetStressImage();
    changeScene("Main", TYPE_WIPE);
}

void PauseController::Home() {
    if (state_ != State::PAUSE) return;
    state_ = State::WAIT;
    oweLifeAndSkill();
    abandonPlay();
    CommContoller::Instance()->SetBlack(true);
    CommContoller::Instance()->SetStressImage();
    // The length of the spoken line is the delay: a line of 2 seconds puts the scene change 2
    // seconds later.
    after(kHomeLines.play(), &PauseController::Home_Fade);
}

void PauseController::Home_Fade() {
    changeScene("Load", TYPE_WIPE);
}

void PauseController::OnClickTitle() {
    if (state_ != State::PAUSE) return;
    abandonPlay();
    changeScene("Title_v3", TYPE_WIPE);
}

void DialogController::OnOpen() {
    object().get<Animator>()->setTrigger("IsOpen");
}

void DialogController::OnClose() {
    object().get<Animator>()->setTrigger("IsClose");
}

} // namespace morvex
