#pragma once

#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/player/user_model.hpp"
#include "puzzle/field_test.hpp"

namespace morvex {

/// A play that a test can bring to a clear or a spill at once.
class StageTest : public FieldTest {
protected:
    std::string state() { return game().play()->state; }
    void waitForState(std::string_view wanted) {
        waitUntil([&] { return state() == wanted; }, wanted);
    }
    void waitForButton(std::string_view name) {
        waitUntil([&] { return canTap(name); }, name);
    }

    /// Gives the play what its stage asks for, with that score.
    static void meetTargets(int score) {
        const StageMasterRecord& stage = MasterStageMaster::record();
        currentPlay().Score = score;
        currentPlay().ComboClearFlag = true;
        currentPlay().SkillBootCount = stage.clear_Skill_Count;
        std::copy_n(stage.clearStressDeleteNum.begin(), 5, DrawLineModel::Instance()->blockDelete_Num.begin());
    }
    void clearWith(int score) {
        meetTargets(score);
        waitUntil([&] { return !textAt("CountUp").empty(); }, "the result");
        seconds(2.5);
    }

    /// Drops a block into the gutter.
    void spill() {
        place(currentPlay().fixedBlockSpriteList.begin()->first, {2.8f, 0.9f});
        seconds(0.5);
    }
    void reachOffer() {
        spill();
        waitForState("CONTINUE");
        settle();
    }

    int coinsOnService() {
        int coins = -1;
        CommContoller::Instance()->GetVirtualCurrency([&](const Balances& balances) { coins = coinTotal(balances); });
        settle();
        return coins;
    }
    /// The player's value in a ranking, as the only player.
    std::optional<int> statistic(const std::string& name) {
        std::optional<int> value;
        CommContoller::Instance()->GetLeaderboard(name, 0, 10, [&](const Leaderboard& rows) {
            if (!rows.empty()) value = rows.front().StatValue;
        });
        settle();
        return value;
    }
    static int medalsOf(int stage) { return UserModel::GetUserStageDtoByStageId(stage)->MCoinCount; }
    static int lives() { return StaminaController::Instance()->NowStaminaNum(); }

    /// What a new account holds.
    static constexpr int kStartCoins = 10;
};

} // namespace morvex
