/*
 * Drives one play through its states and shows the pop-up for a chain's score. Entering a state
 * starts or stops the spawner, dragging, bombs and the other controllers, so callers change the
 * state and leave the controllers to it. The ready sequence and the skill effects report their end
 * through GameModel, and onSequenceComplete then leads back to GAME if the play may still go on.
 * The pop-up runs beside the states on its own timers, which have to be cancelled before it is
 * shown again.
 */
#include "puzzle/play_manager.hpp"

#include "engine/animation/tween.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/bomb.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/scoring/score.hpp"
#include "puzzle/skills/character.hpp"
#include "puzzle/skills/gauge.hpp"
#include "stage/loss/continue.hpp"
#include "stage/loss/dead_zone.hpp"
#include "stage/loss/game_over.hpp"
#include "stage/ready_controller.hpp"
#include "stage/result/result_controller.hpp"

namespace morvex {
namespace {

// Above the finger, and whole on the screen.
constexpr Vec2 kPopupOffset{0, 70};
// The x of the pop-up is held between -170 and 170: a chain that ends at 300 shows its score at
// 170.
constexpr float kPopupWidestX = 170;

} // namespace

const CharacterRecord& PuzzleSystemManager::SelectMasterCharacterDto() const {
    return masterRecord<CharacterRecord>(gameState().SelectCharacterId);
}

void PuzzleSystemManager::update() {
    if (ScoreView::Instance()->Change_Stres_Flag_1) after(0.5f, &PuzzleSystemManager::Rank1_Stres);
}

void PuzzleSystemManager::addStates() {
    stateMachine.Add(State::READY, {.enter = [this] { InitializeReady(); }});
    stateMachine.Add(State::GAME, {.enter = [this] { InitializeGame(); }});
    stateMachine.Add(State::SKILL_EFFECT, {.enter = [this] { InitializeSkillEffect(); }});
    // The button is switched off on entry and on again on exit, so it comes back whichever state
    // follows.
    stateMachine.Add(State::KILL_CAMERA, {.enter = [this] { InitializeKillCamera(); },
                                          .exit = [] { SelectCharacterController::Instance()->SkillButtonActive(); }});
    stateMachine.Add(State::CONTINUE, {.enter = [this] { InitializeContinue(); }});
    stateMachine.Add(State::GAME_OVER, {.enter = [this] { InitializeGameOver(); }});
    stateMachine.Add(State::RESULT, {.enter = [this] { InitializeResult(); }});
    // IDLE has no actions. Its use is to be none of the states in which buttons or finished
    // sequences still have an effect.
    stateMachine.Add(State::IDLE);
}

void PuzzleSystemManager::stopField() {
    RespawnPointController::Instance()->Stop();
    GameDragController::Instance()->Stop();
    BombBlockTouchController::Instance()->Stop();
}

void PuzzleSystemManager::stopPlay() {
    stopField();
    DeadZoneController::Instance()->Stop();
    SelectCharacterController::Instance()->Stop();
}

void PuzzleSystemManager::InitializeReady() {
    after(ReadyController::kStartCallSeconds, Sound::PlaySE_Start_Business);
    ReadyController::Instance()->Play();
}

// Entered after READY, after a skill and after a continue, so each Play here must be able to
// resume as well as to start.
void PuzzleSystemManager::InitializeGame() {
    RespawnPointController::Instance()->Play();
    DeadZoneController::Instance()->Play();
    GameDragController::Instance()->Play();
    SelectCharacterController::Instance()->Play();
    BombBlockTouchController::Instance()->Play();
    SelectCharacterController::Instance()->SkillButtonActive();
}

void PuzzleSystemManager::InitializeSkillEffect() {
    // The dead zone and SelectCharacterController are left alone, unlike in stopPlay, since the
    // latter has to play the effect.
    stopField();
    SelectCharacterController::Instance()->SkillEffectPlay();
}

void PuzzleSystemManager::InitializeKillCamera() {
    SelectCharacterController::Instance()->SkillButtonNonActive();
    stopField();
    DrawLineModel::Instance()->DrawAllClear();
    // If the stage is already cleared, the field still stops and the lines go, but the camera
    // sequence is not played.
    if (!GameDragController::Instance()->ClearChackFlag) KillCameraController::Instance()->Play();
}

void PuzzleSystemManager::InitializeContinue() {
    stopField();
    ContinueController::Instance()->Play();
}

void PuzzleSystemManager::InitializeGameOver() {
    stopPlay();
    GameOverController::Instance()->Play();
}

// Nothing stops the field here, so a caller that needs it still has to see to that before RESULT.
void PuzzleSystemManager::InitializeResult() {
    DrawLineModel::Instance()->DrawAllClear();
    ResultController::Instance()->Play();
}

void PuzzleSystemManager::OnChangeUpdateGame() {
    // The lines are cleared before GAME lets the player drag again, so that none from before the
    // break stays on the screen.
    DrawLineModel::Instance()->DrawAllClear();
    stateMachine.SetState(State::GAME);
}

// A block can spill, or the stage be cleared, while a skill runs. Its end must not set such a play going again.
void PuzzleSystemManager::onSequenceComplete() {
    // If a block spills during a skill, the state is already CONTINUE or GAME_OVER when the skill
    // reports its end, and the report is dropped. After CONTINUE, GAME then comes back through
    // OnContinueComplete.
    const bool goesOn = state() == State::READY || state() == State::GAME || state() == State::SKILL_EFFECT;
    if (goesOn && !GameDragController::Instance()->ClearChackFlag) OnChangeUpdateGame();
}

void PuzzleSystemManager::OnSkillEffectBegin() {
    // A second tap finds SKILL_EFFECT instead of GAME and is ignored, so one full gauge cannot
    // start two effects at once.
    if (hasSkill() && SkillModel::IsMaxSkillGauge() && state() == State::GAME)
        stateMachine.SetState(State::SKILL_EFFECT);
}

void PuzzleSystemManager::OnTestSkillMax() {
    SkillValue = static_cast<float>(gameState().SkillGaugeValue);
}

// The label jumps in place for about half a second. After 0.6 seconds NonActive swaps it for the
// copy, which flies to the score, and 0.8 seconds later NonActiveMove hides everything.
void PuzzleSystemManager::DeleteScoreStress(Vec2 point) {
    for (const auto& label : {parts_.deleteScore, parts_.deleteScoreMove}) {
        label->setText(std::to_string(ScoreModel::Instance()->scoreModelScore));
    }
    // This must come before the panel is shown, because it hides the panel. It also drops the
    // timers of the chain before: without that, a chain 0.4 seconds after another would lose its
    // label after only 0.2 seconds.
    DeleteScoreReset();
    parts_.deleteScoreStress->setActive(true);
    Object& label = parts_.deleteScore->object();
    label.position = Vec2{std::clamp(point.x, -kPopupWidestX, kPopupWidestX), point.y} + kPopupOffset;
    tween::punch(label, {0, 30}, {.time = 0.5f, .delay = 0.01f});
    after(0.6f, &PuzzleSystemManager::NonActive);
}

void PuzzleSystemManager::DeleteScoreReset() {
    cancel(&PuzzleSystemManager::NonActive);
    cancel(&PuzzleSystemManager::NonActiveMove);
    tween::stop(parts_.deleteScoreMove->object());
    tween::stop(parts_.deleteScore->object());
    NonActiveMove();
}

void PuzzleSystemManager::NonActive() {
    Object& label = parts_.deleteScore->object();
    Object& copy = parts_.deleteScoreMove->object();
    label.setActive(false);
    copy.setActive(true);
    copy.position = label.position + Vec2{0, 50};
    // The last flight shrank the copy to a hundredth, so it needs its full size back before it is
    // seen again.
    copy.scale = {1, 1};
    tween::moveToWorld(copy, parts_.deleteScoreStress->find("ScorePoint")->worldPosition(),
                       {.time = 0.7f, .delay = 0.01f, .ease = Ease::OutCubic});
    tween::scaleTo(copy, uniform(0.01f), {.time = 0.7f, .delay = 0.01f, .ease = Ease::InQuad});
    // The flight ends after 0.71 seconds with its delay, so the copy arrives before it is hidden.
    after(0.8f, &PuzzleSystemManager::NonActiveMove);
}

// The resting state: the panel is hidden, with the label switched on and the copy off, so that
// showing the panel is enough to bring up the label alone.
void PuzzleSystemManager::NonActiveMove() {
    parts_.deleteScoreStress->setActive(false);
    parts_.deleteScoreMove->object().setActive(false);
    parts_.deleteScore->object().setActive(true);
}

} // namespace morvex
