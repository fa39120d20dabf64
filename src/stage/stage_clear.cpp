/*
 * Leads from the clear to the result with two timers that start together. The stamp comes at 3
 * seconds and the result at 6, so 3 seconds lie between them.
 */
#include "stage/stage_clear.hpp"

#include "engine/ui/controls.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/loss/continue.hpp"
#include "stage/result/result_controller.hpp"
#include "stage/result/result_view.hpp"

namespace morvex {
namespace {

constexpr int kClearTune = 7;

} // namespace

void StageClearController::start() {
    parts_.stageClearHanabi->setActive(false);
}

void StageClearController::Play() {
    PuzzleSystemManager::stopPlay();
    // The label is written now, since ResultController does not fill it.
    ResultScoreController::Instance()->setScore();
    DrawLineModel::Instance()->DrawAllClear();
    // An offer to continue has no place once the stage is won.
    ContinueController::Instance()->withdraw();
    // The skill buttons would otherwise stay usable through the 6 seconds before the result.
    for (const Ref<Button>& button : parts_.skillButton) button->setInteractable(false);
    parts_.stageClearHanabi->setActive(true);
    after(kStampSeconds, &StageClearController::ClearStamp);
    after(kResultSeconds, &StageClearController::ResultMenu);
}

void StageClearController::ClearStamp() {
    Sound::PlaySE_ClearStamp();
    playMusic(kClearTune);
}

void StageClearController::ResultMenu() {
    parts_.stageClearHanabi->setActive(false);
    ResultController::Instance()->Play();
}

} // namespace morvex
