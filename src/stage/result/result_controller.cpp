/*
 * Turns a finished play into statistics, unlocks, coins and totals, and shows them only once they
 * are uploaded. The steps read shared state: the current play, the game state, and the selected
 * stage and clear-bonus records. A clear is recorded before the score bonuses are paid, because
 * the first medal opens the way to the second. Medals and figures are collected on the way in
 * granted_ and shown_, which showResult presents later. A promotion runs beside this on its own
 * timer.
 */
#include "stage/result/result_controller.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/events/event_data.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/rankings/ranking.hpp"
#include "engine/animation/animator.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/scoring/score.hpp"
#include "screens/home/areas.hpp"
#include "stage/result/result_view.hpp"
#include "stage/rules.hpp"

namespace morvex {
namespace {

/// The medal that depends on the job rank. It is not stored, so every play can earn it.
constexpr int kRankMedal = 4;
// Each medal lights up, and sounds, in a moment of its own.
constexpr std::array<float, ResultController::kMedals> kMedalSeconds{0.5f, 1, 1.5f, 2};
// Inclusive: rank 14 can still be promoted, and the ceremony then reads the picture at index 14.
constexpr int kHighestPromotedRank = 14;

// Medals count from 1 and the array from 0, so medal 3 reads clearBonus[2]. Meeting the score
// exactly is enough.
bool reaches(int medal) {
    return currentPlay().Score >= MasterClearBonus::record().clearBonus[medal - 1];
}

} // namespace

void ResultController::awake() {
    if (!CheckInstance()) return;
    // Stops before the rank medal, which has no flag of its own to show as an earlier win.
    for (int medal = 1; medal < kRankMedal; ++medal) {
        const bool won = MasterClearBonus::clearFlag(medal);
        if (won) parts_.Mcoin[medal - 1]->tint = {};
        parts_.Mcoin[medal - 1]->find("get")->setActive(won);
    }
    // The rank medal's place is shown only once medal 3 has been won, the same condition that
    // payScoreBonuses sets for paying it.
    parts_.Mcoin.back()->setActive(MasterClearBonus::clearFlag(kRankMedal - 1));
}

void ResultController::Play() {
    // The exchange tests and sets the state in one step, so a repeated call returns before
    // anything is posted or paid again.
    if (std::exchange(state_, State::RESULT) == State::RESULT) return;
    CommContoller::Instance()->SetBlack(false);
    DoGameResult();
    recordTotals();
    // What the panel shows as won must outlast a crash on this screen: it goes up before the panel appears, and the
    // marker's callback comes after that upload.
    userData().UpdateModifiedSaveData();
    CommContoller::Instance()->Wait(tied(*this, &ResultController::showResult));
}

void ResultController::DoGameResult() {
    postStatistic();
    // This must precede the score bonuses: it sets flag 1, which medal 2 requires. A first clear
    // with a high enough score can thus earn several medals in one result.
    if (targetsMet()) recordClear();
    payScoreBonuses();
    const StageMasterRecord& stage = MasterStageMaster::record();
    parts_.NextStageButton->setActive(!gameState().EventMode && stage.NextStageID != 0 && !endsArea(stage.id));
}

void ResultController::postStatistic() {
    // An event whose rule number names no rule posts nothing.
    if (!gameState().EventMode) {
        CommContoller::Instance()->UpdatePlayerStatistics(kScoreStatistic, currentPlay().Score);
    } else if (const auto rule = eventRule()) {
        CommContoller::Instance()->UpdatePlayerStatistics(kEventStatistic, measureOf(*rule), {}, currentEvent().ID);
    }
}

void ResultController::recordClear() {
    const StageMasterRecord& stage = MasterStageMaster::record();
    userData().nextStageScrollFlag = true;

    // Flag 1 marks a stage whose clear has already been rewarded. Replaying such a stage brings no
    // promotion, unlock or first medal.
    if (!MasterClearBonus::clearFlag(1)) {
        if (endsArea(stage.id) && currentPlay().SelectMasterCharacterDto().id <= kHighestPromotedRank) {
            // The cover goes up at once, while the ceremony waits for its timer.
            parts_.blackPanel->setActive(true);
            after(kPromotionSeconds, &ResultController::RankUp_Start);
        }
        // The lookup keeps a stage that is already unlocked from being inserted twice.
        if (stage.NextStageID != 0 && !UserModel::GetUserStageDtoByStageId(stage.NextStageID)) {
            UserModel::InsertUserStageDto(stage.NextStageID);
        }
        if (reaches(1)) grant(1);
    }

    // The last stage has 0 as its next, which would never raise the maximum, so one past the last
    // main stage stands for it. If the last were 100, finishing it would record 101.
    const bool isLast = stage.NextStageID == 0 && !gameState().EventMode;
    const int reached = isLast ? Common::kLastMainStage + 1 : stage.NextStageID;
    // Replaying an earlier stage ends here and cannot lower the maximum. The ending button is
    // likewise set only by a clear that raises it.
    if (reached <= userDto().StageClearMaxID) return;
    userDto().StageClearMaxID = reached;
    userData().SaveUserDto();
    parts_.EndingButton->setActive(isLast);
}

// Each needs the one before it, but not a clear.
void ResultController::payScoreBonuses() {
    // Ascending order matters: granting medal 2 sets the flag that the next round tests for medal
    // 3.
    for (int medal = 2; medal < kRankMedal; ++medal) {
        if (MasterClearBonus::clearFlag(medal - 1) && !MasterClearBonus::clearFlag(medal) && reaches(medal)) {
            grant(medal);
        }
    }
    if (!MasterClearBonus::clearFlag(kRankMedal - 1) || !reaches(kRankMedal)) return;
    // The rank medal needs two scores, its own clear bonus and the character's rank bonus. A
    // character without a job rank has no such score and cannot earn it.
    if (const auto score = rankBonusScore(); score && currentPlay().Score >= *score) grant(kRankMedal);
}

void ResultController::grant(int medal) {
    if (medal != kRankMedal) MasterClearBonus::setClearFlag(medal);
    UserModel::UpdateGameMcoin(1);
    MCoinFreeController::ClearBounusMCoinFree();
    granted_.push_back(medal);
}

// The coins were counted as they were granted.
void ResultController::recordTotals() {
    const PuzzleSystemManager& play = currentPlay();
    const int bonus = ScoreModel::GetBonusScore(play.Score, play.SelectMasterCharacterDto().bonusScore);
    // The old best is copied before SetResultUserData records this play, so the view can show it
    // first. The score to record includes the bonus: 1000 with a bonus of 200 goes in as 1200,
    // while the view gets the two apart.
    shown_ = {.score = play.Score, .bonusScore = bonus, .bestScoreValue = userDto().bestScore};
    shown_.bestScoreFlag = UserModel::SetResultUserData({.gameMoney = play.GivingCoinValue,
                                                         .score = play.Score + bonus,
                                                         .totalEraserBlock = play.TotalBlockClearNumber,
                                                         .maxCombo = play.MaxCombo,
                                                         .skillId = gameState().SelectCharacterSkillId,
                                                         .skillBootCount = play.SkillBootCount,
                                                         .skillEraserBlockCount = play.SkillEraserBlockCount});
}

void ResultController::showResult() {
    if (currentPlay().Score > 0) Sound::PlaySE_ResultPreview();
    // The delays belong to the medals, not to their order here: medals 1 and 3 light up at 0.5 and
    // 1.5 seconds, with a gap between. The medal is captured by value because the loop is over
    // when the timers fire.
    for (const int medal : granted_) after(kMedalSeconds[medal - 1], [this, medal] { MCoin_Clear(medal); });
    parts_.resultPanel->setActive(true);
    parts_.resultPanel->get<Animator>()->setTrigger("IsPlay");
    ResultView::Instance()->OnPlay(shown_);
    CommContoller::Instance()->SetBlack(true);
}

void ResultController::MCoin_Clear(int medal) {
    Object& coin = *parts_.Mcoin[medal - 1];
    coin.setActive(true);
    coin.tint = {};
    coin.get<Animator>()->setTrigger("IsPlay");
    Sound::PlaySE_MCoinGet();
    // The coin total on the panel rises with each medal as it lights up, not when the coin is
    // granted.
    ResultView::Instance()->addGivingMCoin();
}

void ResultController::RankUp_Start() {
    parts_.rankUpPanel->setActive(true);
    // Covered for good, so not worth drawing.
    parts_.resultPanel->setActive(false);
    // The cover goes only after the promotion panel is up, which leaves no moment for a press on
    // the result.
    parts_.blackPanel->setActive(false);
}

void ResultController::OnEndingButton() {
    currentPlay().leave(0, [] { changeScene("Ending", TYPE_BLACK); });
}

void ResultController::hideVideoAds() {
    parts_.videoAds->setActive(false);
    parts_.videoAdsOff->setActive(true);
}

} // namespace morvex
