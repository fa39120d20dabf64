/*
 * Drives the whole game through a stage's result and compares what the screen shows with the
 * player's data and the service's books. The first test has a bot play to the clear; the others
 * write scores and targets into the current play, mostly through clearWith, which returns once the
 * score has begun to count up and 2.5 seconds have passed. Coins are read from the service against
 * kStartCoins, so a reward paid twice shows as too high a balance.
 */
#include "backend/rankings/ranking.hpp"
#include "bot/field_player.hpp"
#include "engine/net/network.hpp"
#include "service/error_code.hpp"
#include "stage/stage_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using Result = StageTest;

// Medals count from 1 and the table from 0: bonusScore(3) reads clearBonus[2], and 0 would read
// before the table. The fourth entry gives no further medal; it is the score from which the rank
// bonus is paid.
int bonusScore(int medal) {
    return MasterClearBonus::record().clearBonus[medal - 1];
}

TEST_F(Result, AStagePlayedToItsClearIsPaidOnceAndLeadsToTheNext) {
    launchStage(1);
    shot("start_card");
    ASSERT_TRUE(bot::FieldPlayer(game(), bot::habitsFor(1)).playStage());
    const int score = game().play()->score;
    shot("clear_fireworks");
    EXPECT_FALSE(canTap("PauseButton"));
    seconds(3);
    shot("clear_stamp");
    waitForButton("NextStageButton");
    // Half a second in, the count is still on its way and shows less than the score; after 2.5
    // seconds more it must have arrived.
    seconds(0.5);
    EXPECT_LT(std::stoi(textAt("CountUp")), score);
    seconds(2.5);
    EXPECT_EQ(textAt("CountUp"), std::to_string(score));
    // The best value is the score plus a hundredth of it in whole numbers: 1234 gives 1234 + 12 =
    // 1246.
    EXPECT_EQ(textAt("Best/Value"), std::to_string(score + score / 100));
    const int earned = std::stoi(textAt("Earned/Value"));
    EXPECT_GE(earned, 1);

    // The place is kept because the second tap must land there even if the first has taken the
    // button away. The pair of taps may lead to stage 2 only, not past it.
    const Vec2 next = game().button("NextStageButton")->at;
    game().tap(next);
    game().tap(next);
    waitUntil([&] { return state() == "READY"; }, "the next stage");
    EXPECT_EQ(game().play()->stage, 2);
    EXPECT_FALSE(userData().userDataModified() || userData().stageDataModified());

    launchAt("Home");
    // StageClearMaxID runs one ahead of the stage cleared: 2 after stage 1.
    EXPECT_EQ(userDto().StageClearMaxID, 2);
    EXPECT_EQ(userDto().totalPlay, 1);
    EXPECT_EQ(userDto().gameMcoin, earned);
    // medalsOf dereferences the stage's record, so the clear of stage 1 must already have made one
    // for stage 2, still without medals.
    EXPECT_EQ(medalsOf(2), 0);
    EXPECT_EQ(coinsOnService(), kStartCoins + earned);
    EXPECT_EQ(statistic(kScoreStatistic), score);
}

TEST_F(Result, WhatAFirstClearShowedOutlastsACrashOnItsResult) {
    begin(kNoSkill, 2);
    // Enough for three medals at a coin each, but short of the rank bonus, hence the 3 earned
    // below.
    const int score = bonusScore(3);
    clearWith(score);
    const int earned = std::stoi(textAt("Earned/Value"));
    const std::string best = textAt("Best/Value");
    EXPECT_EQ(earned, 3);
    // The shown texts had to be read before this, as the driver is gone afterwards. Whatever the
    // next launch finds was saved by the time the result showed it.
    crash();

    launchAt("Home");
    EXPECT_EQ(userDto().StageClearMaxID, 3);
    EXPECT_TRUE(UserModel::GetUserStageDtoByStageId(3));
    EXPECT_EQ(medalsOf(2), 3);
    EXPECT_EQ(std::to_string(userDto().bestScore), best);
    EXPECT_EQ(userDto().totalPlay, 1);
    EXPECT_EQ(userDto().gameMcoin, earned);
    EXPECT_EQ(coinsOnService(), kStartCoins + earned);

    begin(kNoSkill, 2);
    clearWith(score);
    EXPECT_EQ(coinsOnService(), kStartCoins + earned) << "the medals were paid again";
}

TEST_F(Result, EachMedalIsPaidOnceButTheRankBonusEveryTime) {
    begin(kNoSkill, 2);
    struct Play {
        int score, medals, coins;
    };
    int coins = kStartCoins;
    // The rows build on each other, so their order matters. The first two bring a medal each and
    // the third nothing new; the fourth brings the last medal and the rank bonus, 1 + 1 = 2; the
    // fifth the bonus alone; the sixth, a point short, neither. From 10 coins the balance ends at
    // 15.
    for (const Play play : {Play{bonusScore(2) - 1, 1, 1},
                            {bonusScore(2), 2, 1},
                            {bonusScore(2), 2, 0},
                            {bonusScore(4), 3, 2},
                            {bonusScore(4), 3, 1},
                            {bonusScore(4) - 1, 3, 0}}) {
        SCOPED_TRACE(play.score);
        clearWith(play.score);
        if (play.coins == 2) shot("result");
        EXPECT_EQ(medalsOf(2), play.medals);
        // The expected balance grows inside the comparison and carries over to the next row.
        EXPECT_EQ(coinsOnService(), coins += play.coins);
        tap("RetryButton");
        waitForState("READY");
        waitForGame();
    }
    EXPECT_EQ(lives(), 5);
}

TEST_F(Result, ANewBestSoundsOneJingleAndEachMedalItsCoinAtAMomentOfItsOwn) {
    begin(kNoSkill, 2);
    // Empties the list, so that sounds from before the clear don't count.
    game().takeSounds();
    // Not clearWith: it would run on through the result, and the sounds of many frames would come
    // in one batch.
    meetTargets(bonusScore(4));
    std::map<std::string, int> heard;
    int mostCoinsAtOnce = 0;
    // One frame at a time, so that each batch holds the sounds of a single frame and two coins in
    // it would be two at the same moment.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        frames(1);
        const auto sounds = game().takeSounds();
        for (const std::string& sound : sounds) ++heard[sound];
        mostCoinsAtOnce =
            std::max(mostCoinsAtOnce, static_cast<int>(std::ranges::count(sounds, "Sounds/Slot/MCoinGet")));
    }
    ASSERT_TRUE(canTap("NextStageButton"));
    // Either jingle will do, but not both; a sound never heard counts as 0.
    EXPECT_EQ(heard["Sounds/Se/bestscore"] + heard["Sounds/Slot/HighScore"], 1);
    EXPECT_EQ(heard["Sounds/Slot/MCoinGet"], std::stoi(textAt("Earned/Value")));
    EXPECT_EQ(mostCoinsAtOnce, 1);
}

TEST_F(Result, AComboTargetStaysMetAndTheOthersMustFollow) {
    begin(kNoSkill, 8);
    // The combo holds its target for one frame only and is back at 0 before the erased blocks are
    // counted, so the clear depends on its having been remembered.
    currentPlay().Combo = MasterStageMaster::record().clearCombo;
    frames(1);
    currentPlay().Combo = 0;
    auto& erased = DrawLineModel::Instance()->blockDelete_Num;
    // With the other counts at 99, the last one alone, one short of its target, holds the clear
    // back.
    erased.fill(99);
    erased.back() = MasterStageMaster::record().clearStressDeleteNum[4] - 1;
    frames(2);
    EXPECT_FALSE(game().play()->cleared);
    ++erased.back();
    frames(1);
    EXPECT_TRUE(game().play()->cleared);
}

TEST_F(Result, AFailingServiceDelaysItAndGrantsNothingTwice) {
    begin(kNoSkill, 2);
    // Two failures match the two rounds of the loop; the second retry gets through.
    game().failNextCalls(2, static_cast<int>(ErrorCode::ServiceUnavailable));
    meetTargets(bonusScore(3));
    for (int failure = 0; failure < 2; ++failure) {
        waitForButton("RetryButton");
        // The score must not show while the save has failed.
        EXPECT_EQ(textAt("CountUp"), "");
        tap("RetryButton");
    }
    waitForButton("HomeButton");
    EXPECT_FALSE(userData().userDataModified() || userData().stageDataModified()) << "shown before it was saved";
    tap("HomeButton");
    waitForScene("Home");
    // Three medals are paid once, although the clear was sent three times.
    EXPECT_EQ(coinsOnService(), kStartCoins + 3);
    EXPECT_EQ(userDto().totalPlay, 1);
    EXPECT_EQ(lives(), 5);
}

TEST_F(Result, AClearDuringTheKillCameraStands) {
    begin();
    spill();
    // Without the kill camera running, the rest would only test an ordinary clear.
    ASSERT_EQ(state(), "KILL_CAMERA");
    clearWith(100);
    EXPECT_FALSE(canTap("GiveUpButton"));
    tap("HomeButton");
    waitForScene("Home");
    EXPECT_EQ(medalsOf(kQuietStage), 1);
    // The spill costs no life once the clear stands.
    EXPECT_EQ(lives(), 5);
}

TEST_F(Result, SkillUsesCountUnderTheKindThatWasFired) {
    constexpr int kRainbowSlot = 1;
    begin(kRainbowSlot, 5);
    clearWith(100);
    // clearWith sets the number of skill uses to what the stage asks for; all of them must go to
    // the kind in the chosen slot.
    EXPECT_EQ(userDto().totalRainbowBlockSkillCount, MasterStageMaster::record().clear_Skill_Count);
    EXPECT_EQ(userDto().totalBombSkillCount, 0);
}

TEST_F(Result, AStageThatNeedsASkillIsNotEnteredWithout) {
    begin(kNoSkill, 4);
    clearWith(0);
    tap("NextStageButton");
    settle();
    shot("needs_skill");
    tap("NextStagePop/Panel/CloseButton");
    // Closing the dialog leaves the player on the cleared stage.
    EXPECT_EQ(game().play()->stage, 4);

    // Changed after the result has opened, so the shared text must take the score from the play at
    // the tap.
    currentPlay().Score = 120;
    tap("ShareButton");
    EXPECT_THAT(network().takeOpenedPages(), ElementsAre("https://social.example/intent/tweet?text=" +
                                                         escapeUrl("業務終了！今回の給料は120円だよ！\n #モルベクス")));
}

TEST_F(Result, AnAreasLastStagePromotesOnItsFirstClearOnly) {
    begin(1, 10);
    clearWith(100);
    // The result is already 2.5 seconds old here, yet nothing can be tapped until the promotion
    // has had its turn.
    EXPECT_THAT(game().buttons(), testing::IsEmpty());
    seconds(1.2);
    shot("promotion_call");
    waitForButton("RankUpPanel/ButtonPanel/HomeButton");
    seconds(0.5);
    shot("promotion");
    EXPECT_EQ(textAt("RankUpText"), "アルバイトマネージャー");
    tap("HomeButton");
    waitForScene("Home");
    EXPECT_EQ(userDto().StageClearMaxID, 11);

    // The same stage again: now the ordinary result must come up, still without a way to the next
    // stage.
    begin(1, 10);
    clearWith(100);
    seconds(2);
    EXPECT_TRUE(canTap("RetryButton"));
    EXPECT_FALSE(canTap("NextStageButton"));
}

TEST_F(Result, TheLastStageOffersTheEndingOnce) {
    begin(1, Common::kLastMainStage);
    clearWith(100);
    shot("result_last");
    EXPECT_FALSE(canTap("NextStageButton"));
    tap("EndingButton");
    waitForScene("Ending");

    begin(1, Common::kLastMainStage);
    EXPECT_EQ(userDto().StageClearMaxID, 151);
    clearWith(100);
    EXPECT_FALSE(canTap("EndingButton"));
}

TEST_F(Result, APromotionOnTheLastStageDoesNotHideTheEnding) {
    begin(1, Common::kLastMainStage);
    gameState().SelectCharacterId = 14;
    clearWith(100);
    // The path names the ancestors, so only an ending button inside the promotion's own panel will
    // do.
    tap("RankUpPanel/ButtonPanel/EndingButton");
    waitForScene("Ending");
}

TEST_F(Result, TheAdvertRewardIsPaidOnce) {
    // Settings count from the next launch, so they are written before the play begins.
    writeSettings(R"({"developer": true})");
    begin();
    clearWith(100);
    // Taken after the clear, so that money from the clear itself doesn't enter the difference.
    const int money = userDto().gameMoney;
    tap("VideoAdsButton");
    tap("Reward/Panel/CloseButton");
    waitForButton("HomeButton");
    EXPECT_EQ(userDto().gameMoney, money + 800);
    EXPECT_FALSE(canTap("VideoAdsButton"));

    crash();
    launchAt("Home");
    EXPECT_EQ(userDto().gameMoney, money + 800) << "the reward that the dialog told of is lost";
}

} // namespace
} // namespace morvex
