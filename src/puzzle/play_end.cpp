// How a play ends: the ways to a loss, and out of the result.

#include "backend/events/event_timer.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/input_system.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/skills/gauge.hpp"
#include "stage/loss/continue.hpp"
#include "stage/pause.hpp"
#include "stage/result/result_controller.hpp"
#include "stage/result/result_view.hpp"
#include "stage/rules.hpp"

namespace morvex {

void PuzzleSystemManager::OnChangeUpdateContinue() {
    // In a cleared stage the loss of the last life no longer counts.
    if (GameDragController::Instance()->ClearChackFlag) return;
    SoundSystemManager::StopBgm();
    // With a limit of 2, counts 0 and 1 lead to the offer and 2 ends the play. This return comes
    // before the timer is stopped, so OnChangeUpdateGameOver stops it itself.
    if (ContinueCount >= gameState().PhotoContinuePossibleCount) return OnChangeUpdateGameOver();
    after(1, &PuzzleSystemManager::ContinueVoice);
    EventTimeController::Instance()->TimeStop();
    stateMachine.SetState(State::CONTINUE);
}

void PuzzleSystemManager::ContinueVoice() {
    // A quick player has already answered.
    if (ContinueController::Instance()->isOffering()) kOfferLines.play();
}

void PuzzleSystemManager::OnContinueComplete() {
    // The life is given back before GAME is entered, as that starts the spawner and the dead zone
    // again.
    LimitLife = 1;
    RespawnPointController::Instance()->SetContinue();
    OnChangeUpdateGame();
}

void PuzzleSystemManager::OnChangeUpdateGameOver() {
    kGameOverLines.play();
    oweLifeAndSkill();
    EventTimeController::Instance()->TimeStop();
    stateMachine.SetState(State::GAME_OVER);
}

void PuzzleSystemManager::OnRetry() {
    kRetryLines.play();
    changeScene("Main", TYPE_WIPE);
}

void PuzzleSystemManager::OnNextStage() {
    const int next = MasterStageMaster::record().NextStageID;
    // A NextStageID of 0 means that no stage follows. IDLE means that leave has already begun, so
    // a second tap does nothing.
    if (next == 0 || state() == State::IDLE) return;
    if (masterRecord<StageMasterRecord>(next).clear_Skill_Count > 0 && !hasSkill()) {
        // The play stays in its present state here, so the result's buttons go on working after
        // the pop-up.
        return ResultView::Instance()->showNextStagePop();
    }
    // The stage number and both cursors must move before the scene changes: the next play reads
    // its tune from the number and its kinds from the stage record.
    Common::StageID() = next;
    MasterStageMaster::select(next);
    MasterClearBonus::select(next);
    userData().nextStageScrollFlag = false;
    leave(kNextStageLines.play(), [] { changeScene("Main", TYPE_WIPE); });
}

void PuzzleSystemManager::OnHome() {
    if (state() != State::IDLE) leave(kHomeLines.play(), [] { changeScene("Load", TYPE_WIPE); });
}

void PuzzleSystemManager::leave(float farewellSeconds, std::function<void()> fade) {
    // IDLE comes first because OnHome and OnNextStage test for it.
    stateMachine.SetState(State::IDLE);
    inputSystem().setEnabled(false);
    CommContoller::Instance()->SetBlack(false);
    userData().UpdateModifiedSaveData(tied(*this, [=, this] {
        CommContoller::Instance()->SetBlack(true);
        // The farewell's time starts in the callback of the save, not when the voice starts, so a
        // slow upload makes the whole exit longer.
        after(farewellSeconds, fade);
    }));
}

void PuzzleSystemManager::OnVideoAdsReward() {
    ResultController::Instance()->hideVideoAds();
    UserModel::UpdateGameMoney(Common::VIDEO_ADS_GIVING_GAME_MONEY);
    // The dialog says the money is paid, so it must outlast a crash.
    userData().UpdateModifiedSaveData(tied(*this, [this] { videoAdsDialog->OnOpen(); }));
}

} // namespace morvex
