#include "stage/clear_conditions.hpp"
#include "stage/stage_test.hpp"

#include <regex>

namespace morvex {
namespace {

using Pause = StageTest;

TEST_F(Pause, StopsThePlayAndShowsTheProgressOfThatMoment) {
    begin(kNoSkill, 8);
    erase(row({2, 2, 2}));
    const auto falling = place(1, {0, 2});
    tap("PauseButton");
    const Vec2 held = falling->object().position;
    seconds(2);
    shot("pause");
    EXPECT_EQ(falling->object().position, held);
    EXPECT_THAT(textAt("Count"), testing::HasSubstr(" <sprite name=stresses_1>:3/"));
    EXPECT_THAT(textAt("Count2"), testing::StartsWith("1/"));
    tap("CloseButton");
    seconds(0.3);
    EXPECT_NE(falling->object().position, held);
}

TEST_F(Pause, OnlyTheWayHomeCostsALife) {
    begin();
    tap("PauseButton");
    tap("RetryButton");
    waitForState("READY");
    tap("PauseButton");
    tap("TitleButton");
    waitForScene("Title_v3");
    EXPECT_FALSE(StaminaController::Instance()->StaminaGameOverFlag);

    begin();
    tap("PauseButton");
    tap("HomeButton");
    tap("CloseButton");
    tap("TitleButton");
    waitForScene("Home");
    EXPECT_EQ(lives(), 4);
}

TEST_F(Pause, AtAnyFrameAroundASpillThePlayStillReachesTheOffer) {
    begin();
    waitForButton("PauseButton");
    const Vec2 pause = game().button("PauseButton")->at;
    for (int delay = 0; delay < 8; ++delay) {
        SCOPED_TRACE(delay);
        place(1, {2.8f, 0.42f});
        frames(delay);
        game().tap(pause);
        seconds(0.5);
        if (canTap("PausePanel/Panel/Buttons/CloseButton")) {
            EXPECT_EQ(clocks().timeScale, 0);
            tap("CloseButton");
        }
        waitForButton("GiveUpButton");
        EXPECT_FALSE(sees("ひとやすみ"));
        scenes().load("Main");
        frames(2);
        waitForGame();
    }
}

// The texts go by the stage's number alone, so the table could drift away from them unnoticed.
TEST_F(Pause, EveryStagesProgressNamesExactlyItsTargets) {
    begin();
    const std::regex entry(R"((?:stresses_(\d+)>:)?0/(\d+))");
    auto& texts = *PauseClearConditonController::Instance();
    for (int id = 1; id <= Common::kLastMainStage; ++id) {
        MasterStageMaster::select(id);
        const StageMasterRecord& stage = MasterStageMaster::record();
        std::vector<std::pair<int, int>> asked, shown;
        for (std::size_t k = 0; k < 5; ++k) asked.emplace_back(stage.clearStressID[k], stage.clearStressDeleteNum[k]);
        for (const int target : {stage.clearScore, stage.clearCombo, stage.clear_Skill_Count})
            asked.emplace_back(0, target);
        std::erase_if(asked, [](const auto& target) { return target.second == 0; });

        texts.ClearConditon();
        const std::string both = texts.ClearCondition + " " + texts.ClearCondition2;
        for (std::sregex_iterator match(both.begin(), both.end(), entry), end; match != end; ++match) {
            shown.emplace_back((*match)[1].matched ? std::stoi((*match)[1]) + 1 : 0, std::stoi((*match)[2]));
        }
        EXPECT_EQ(shown, asked) << "stage " << id;
        EXPECT_EQ(both.find("達成率:") != std::string::npos, id == 14 || id == 136) << "stage " << id;
    }
}

} // namespace
} // namespace morvex
