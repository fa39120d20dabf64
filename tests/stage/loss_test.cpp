#include "backend/adverts/adverts.hpp"
#include "backend/queue/connection.hpp"
#include "backend/rankings/ranking.hpp"
#include "engine/draw/camera.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/text/text.hpp"
#include "stage/stage_test.hpp"

namespace morvex {
namespace {

class Loss : public StageTest {
protected:
    static constexpr int kPrice = 3;

    void payForContinue() {
        tap("McoinButton");
        tap("YesButton");
        settle();
    }
    /// In the event stage, ranked by that rule.
    void beginRule(int rule) {
        launch([=] {
            logInDirectly(kPlayerName, [=] {
                openStageDirectly(Common::kEventStage, kNoSkill);
                gameState().EventRuleNum = rule;
            });
        });
        waitForScene("Main");
        waitForGame();
        RespawnPointController::Instance()->Stop();
    }
    static bool musicIsMuted() { return SoundSystemManager::music().muted(); }
};

TEST_F(Loss, CoinsBuyOneContinueAndTheSecondSpillEndsThePlay) {
    begin();
    spill();
    EXPECT_EQ(state(), "KILL_CAMERA");
    EXPECT_FLOAT_EQ(clocks().timeScale, 0.2f);
    EXPECT_FALSE(canTap("PauseButton"));
    shot("kill_camera");
    seconds(2.5);
    shot("kill_camera_late");
    EXPECT_EQ(Camera::main()->fieldOfView, 30);
    waitForState("CONTINUE");
    settle();
    shot("offer");
    EXPECT_EQ(textAt("Price/Text"), std::to_string(kPrice));

    payForContinue();
    shot("continue_paid");
    EXPECT_EQ(state(), "CONTINUE");
    const Vec2 start = game().button("ContinuePop/Panel/CloseButton")->at;
    game().tap(start);
    game().tap(start);
    seconds(1);
    shot("resumed");
    EXPECT_EQ(state(), "GAME");
    EXPECT_TRUE(SoundSystemManager::music().isPlaying());
    EXPECT_EQ(coinsOnService(), kStartCoins - kPrice);

    spill();
    waitForState("GAME_OVER");
    seconds(1.5);
    shot("game_over");
    waitForScene("Home");
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(userDto().StageClearMaxID, kQuietStage);
    EXPECT_EQ(statistic(kScoreStatistic), std::nullopt);
}

TEST_F(Loss, ARefusedContinueThatThePlayerCancelsSaysSoAndCostsNothing) {
    begin();
    spill();
    waitForState("CONTINUE");
    settle();
    // The balances, then the purchase.
    serviceConnection().faults().fail(1, ErrorCode::WrongPrice, /*skip=*/1);
    payForContinue();
    tap("CancelButton");
    settle();
    EXPECT_TRUE(sees(textOf("Purchase/Pop/Cancelled")));
    shot("continue_cancelled");
    tap("ShortOfCoins/CloseButton");
    EXPECT_EQ(state(), "CONTINUE");
    EXPECT_EQ(coinsOnService(), kStartCoins);
}

TEST_F(Loss, WithoutCoinsThePlayerIsBackAtTheOfferAndCanTakeTheAdvert) {
    begin(kNoSkill, kQuietStage,
          [] { CommContoller::Instance()->SubtractVirtualCurrency(0, kStartCoins - kPrice + 1, {}); });
    reachOffer();
    payForContinue();
    shot("continue_refused");
    tap("ShortOfCoins/CloseButton");
    payForContinue();
    tap("ShopButton");
    settle();
    shot("coin_shop");
    EXPECT_EQ(gameState().OpenWindowNum(), 1);
    tap("ShopWindow/Panel/CloseButton");
    settle();
    EXPECT_EQ(state(), "CONTINUE");
    EXPECT_TRUE(canTap("GiveUpButton"));

    tap("ContinueAdsButton");
    seconds(3);
    shot("advert");
    EXPECT_TRUE(musicIsMuted());
    EXPECT_FALSE(canTap("ContinuePop/Panel/CloseButton"));
    waitForButton("ContinuePop/Panel/CloseButton");
    shot("continue_advert");
    tap("CloseButton");
    EXPECT_FALSE(musicIsMuted());
    EXPECT_EQ(state(), "GAME");
    EXPECT_EQ(coinsOnService(), kPrice - 1);
}

TEST_F(Loss, OfflineTheAdvertIsDeadButGivingUpWorks) {
    begin();
    game().setOffline(true);
    reachOffer();
    tap("ContinueAdsButton");
    seconds(2);
    EXPECT_FALSE(canTap("CloseButton"));
    tap("GiveUpButton");
    EXPECT_EQ(state(), "GAME_OVER");
}

TEST_F(Loss, AVideoGivesTheMusicBackWhenClosedEarlyOrWhenItsSceneEnds) {
    begin();
    VideoAdController::Instance()->OnShowAd();
    tap("Video/CloseButton");
    frames(1);
    EXPECT_FALSE(musicIsMuted());

    VideoAdController::Instance()->OnShowAd();
    ASSERT_TRUE(musicIsMuted());
    EXPECT_TRUE(sees("広告"));
    scenes().load("Opening");
    frames(2);
    EXPECT_FALSE(musicIsMuted());
    EXPECT_FALSE(sees("広告"));
}

TEST_F(Loss, PhotosAllowMoreSpillsAndMoreContinues) {
    beginEvent({6, 14});
    for (int offer = 0; offer < 4; ++offer) {
        for (int allowed = 0; allowed < 4; ++allowed) spill();
        ASSERT_EQ(state(), "GAME");
        if (offer == 3) break;
        reachOffer();
        payForContinue();
        tap("CloseButton");
    }
    spill();
    waitForState("GAME_OVER");
}

TEST_F(Loss, AnEventPlayIsRecordedOnceUnderItsRule) {
    const std::pair<const char*, int> byRule[] = {{"700", 700},
                                                  {"ストレス数 = 800", 800},
                                                  {"最大いいね数 = 900", 900},
                                                  {"指定ストレス数 = 1000", 1000},
                                                  {"スキル発動数 = 1100", 1100}};
    for (int rule = 1; const auto& [text, value] : byRule) {
        beginRule(rule);
        PuzzleSystemManager& play = currentPlay();
        std::tie(play.Score, play.TotalBlockClearNumber, play.MaxCombo, play.SkillBootCount) =
            std::tuple(700, 800, 900, 1100);
        DrawLineModel::Instance()->blockDelete_Num[0] = 1000;
        reachOffer();
        tap("GiveUpButton");
        waitForState("RESULT");
        seconds(3);
        if (rule == 4) shot("result_event");
        EXPECT_EQ(textAt("ResultScore"), text);
        EXPECT_EQ(statistic(kEventStatistic), value);
        EXPECT_EQ(userDto().totalPlay, rule++);
        EXPECT_FALSE(canTap("NextStageButton"));
    }
    EXPECT_EQ(userDto().StageClearMaxID, 1);
    EXPECT_EQ(coinsOnService(), kStartCoins);
}

TEST_F(Loss, TheEventTimerCountsNeitherAPauseNorTheWaitAtAnOffer) {
    beginRule(6);
    EXPECT_EQ(textAt("EventTimer"), "00:00");
    waitUntil([&] { return textAt("EventTimer") == "01:01"; }, "a minute", 65);
    tap("PauseButton");
    seconds(20);
    shot("pause_event");
    tap("CloseButton");
    seconds(6);
    EXPECT_EQ(textAt("EventTimer"), "01:07");

    reachOffer();
    const std::string frozen = textAt("EventTimer");
    seconds(20);
    tap("GiveUpButton");
    waitForState("RESULT");
    settle();
    EXPECT_EQ(textAt("ResultScore"), "プレイ時間 = " + frozen);
    EXPECT_EQ(statistic(kEventStatistic), 60 + std::stoi(frozen.substr(3)));
}

} // namespace
} // namespace morvex
