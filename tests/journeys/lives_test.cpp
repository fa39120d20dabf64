/*
 * Follows the player's five lives through lost plays, waiting, restarts, refills and changes of
 * clock. A life returns every 600 seconds. The tests steer two clocks: the wall clock, which
 * counts while the game is closed, and real time, which counts while it runs. Plays are charged on
 * the return to Home, so the helpers that lose a play end by waiting for that scene. Refills go
 * through the life panel and are checked in the hearts shown, the controller and the stored
 * preferences.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "backend/stamina/time_manager.hpp"
#include "engine/core/application.hpp"
#include "engine/files/profile.hpp"
#include "engine/net/network.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace morvex {
namespace {

using namespace std::chrono_literals;

class LivesJourney : public GameTest {
protected:
    static StaminaController& lives() { return *StaminaController::Instance(); }

    // The lives are spent before Home appears, so launchHome(2) on a full store shows 3 hearts.
    // Zero leaves the stored lives untouched, which is what a plain restart needs.
    void launchHome(int livesToSpend = 0) {
        launchAt("Home", [=] {
            if (livesToSpend > 0) lives().SpendStamina(livesToSpend);
        });
    }

    /// Closes the game, leaves these preferences behind, and comes back that much later.
    void returnAfter(std::chrono::seconds away, int count, int countdown) {
        // Quitting comes first, so that the values written here are the last ones before the next
        // start.
        quit();
        Preferences stored(profile.path() / "preferences.json");
        stored.setInt("Stamina", count);
        stored.setInt("StaminaRecoveryTime", countdown);
        stored.save();
        *options.engine.wallStart += away;
        // Logs in without opening Home, since the lives are read from the controller and the save.
        launch([] { logInDirectly(kPlayerName, [] {}); });
        settle();
    }

    // Leaves by the pause menu, which costs a life just as a lost play does.
    void giveUpAPlay() {
        tap("Stage1");
        tap("PlayButton");
        tap("PauseButton");
        tap("HomeButton");
        waitForScene("Home");
    }

    void loseAPlay() {
        tap("Stage1");
        tap("PlayButton");
        // Leaves the play alone until it fails by itself, looking once per second of game time for
        // at most 300 seconds.
        for (int waited = 0; waited < 300 && !canTap("GiveUpButton"); ++waited) seconds(1);
        tap("GiveUpButton");
        waitForScene("Home");
    }

    int heartsShown() {
        int count = 0;
        for (const auto& heart : scenes().find("LifeButton/Stamina")->children()) {
            // Children with other names are skipped, and an inactive heart is a spent life. The
            // bool adds 0 or 1.
            count += heart->name.starts_with("Heart") && heart->active();
        }
        return count;
    }

    // Expects the life panel to be open already.
    void payWithCoins() {
        tap("McoinButton");
        tap("YesButton");
        settle();
    }
};

TEST_F(LivesJourney, FiveLostPlaysBringTheLifeZeroPanelAndWaitingLiftsIt) {
    launchHome();
    // With full lives nothing is being counted down.
    EXPECT_EQ(textAt("LifeButton/Countdown"), "00:00");
    tap("LifeButton");
    settle();
    EXPECT_FALSE(canTap("AdsButton")) << "there is nothing to fill";

    for (int left = 4; left >= 0; --left) {
        // The last life goes by a play that is really lost and the others by giving up, so both
        // ways are charged.
        left == 0 ? loseAPlay() : giveUpAPlay();
        EXPECT_EQ(heartsShown(), left);
    }
    EXPECT_FALSE(canTap("Stage1"));
    shot("lives_0_zero");
    tap("RecoverButton");
    // Closing the window from RecoverButton must bring back the zero panel, not the free map.
    tap("LifePanel/CloseButton");
    settle();
    EXPECT_TRUE(canTap("RecoverButton"));

    // The countdown has been running since the first loss, so a life is due within one full period
    // of 600 seconds.
    waitUntil([&] { return heartsShown() == 1; }, "a life", 600);
    // Caught at the moment the life arrives, when the next period has only begun.
    EXPECT_EQ(textAt("LifeButton/Countdown"), "10:00");
    settle();
    EXPECT_TRUE(canTap("Stage1"));
    // The zero panel counts as a window and has to give its place back when it lifts.
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
    shot("lives_1_home");
}

// Each case stores a count and a countdown, stays away for a while and checks the lives at the
// next start.
TEST_F(LivesJourney, LivesComeBackWhileTheGameIsClosed) {
    // With 3 lives, 100 s to go and 250 s away, the fourth comes after 100 s and 150 s count
    // towards the fifth: 450 s remain, shown as 07:29. Time away fills up to 5 and no further. A
    // clock set back by two hours adds and takes nothing. A count of -3 becomes 0 and a countdown
    // of 9999 one full period. Eighty years are over 2.5 billion seconds, more than a signed
    // 32-bit number holds.
    const struct {
        int count;
        int countdown;
        std::chrono::seconds away;
        int countAfter;
        const char* countdownAfter; ///< Less the second that the first tick takes.
    } cases[] = {
        {2, 300, 1500s, 5, "00:00"}, {3, 100, 250s, 4, "07:29"},
        {4, 600, 3000s, 5, "00:00"}, {0, 100, 40s, 0, "00:59"},
        {1, 0, 0s, 2, "09:59"},      {1, 100, -7200s, 1, "01:39"},
        {-3, 9999, 0s, 0, "09:59"},  {0, 600, 24h * 365 * 80, 5, "00:00"},
    };
    launchHome();
    for (const auto& [count, countdown, away, countAfter, countdownAfter] : cases) {
        SCOPED_TRACE(fmt::format("{} lives, {} s to go, {} s away", count, countdown, away.count()));
        // Whole seconds, so that the stored time loses no fraction.
        waitUntil([] { return clocks().wallNow().time_since_epoch() % 1s < 100ms; }, "a new second");
        returnAfter(away, count, countdown);
        EXPECT_EQ(lives().NowStaminaNum(), countAfter);
        // The save must carry the same count as the controller.
        EXPECT_EQ(userDto().LastStamina, countAfter);
        EXPECT_EQ(lives().GetStaminaText(), countdownAfter);
    }
}

TEST_F(LivesJourney, NeitherQuittingAtTheLogosNorAPauseChangesTheLives) {
    launchHome(3);
    // This start is left after a second, before Home, and must not write a wrong count over the 2
    // stored lives.
    launch();
    seconds(1);
    launchHome();
    EXPECT_EQ(heartsShown(), 2);

    application().setPaused(true);
    // Five periods pass on the wall clock during the pause. If they counted, all the hearts would
    // be back.
    game().shiftWallClock(3000);
    application().setPaused(false);
    seconds(2);
    EXPECT_EQ(heartsShown(), 2);
}

// Recovery must follow real time, neither stopping with the pause menu nor slowing with the slow
// motion.
TEST_F(LivesJourney, LivesComeBackInRealTimeAlsoWhileThePlayStandsOrCrawls) {
    const auto countdown = [] {
        const std::string shown = lives().GetStaminaText();
        // Turns the shown minutes and seconds into seconds: 07:29 becomes 449.
        return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
    };
    launchHome(2);
    tap("Stage1");
    tap("PlayButton");
    // The play may not exist yet on the first looks, so it is tested before its state.
    waitUntil([&] { return game().play() && game().play()->state == "GAME"; }, "the play");
    tap("PauseButton");
    const int paused = countdown();
    // One whole period brings the third life to a fourth and the countdown back to where it stood.
    seconds(StaminaController::kRecoveryTimePerStamina);
    EXPECT_EQ(lives().NowStaminaNum(), 4) << "ten minutes on the pause menu";
    EXPECT_NEAR(countdown(), paused, 1);
    tap("PausePanel/CloseButton");

    waitUntil([&] { return game().play()->state == "KILL_CAMERA"; }, "a spill", 300);
    // Countdown and clock are read together, so that both differences below cover the same
    // stretch.
    const auto [shown, since] = std::pair(countdown(), clocks().realNow());
    waitUntil([&] { return game().play()->state != "KILL_CAMERA"; }, "the end of the slow motion");
    EXPECT_NEAR(shown - countdown(), clocks().realNow() - since, 1);
    // A short stretch would pass the tolerance of one second even if the countdown had slowed.
    EXPECT_GT(clocks().realNow() - since, 3) << "the slow motion is long enough to tell";
}

TEST_F(LivesJourney, CoinsFillTheLivesUntilTheyRunOut) {
    launchHome(5);
    tap("RecoverButton");
    settle();
    EXPECT_EQ(textAt("LifePanel/Balance/Text"), "10");
    shot("lives_2_window");
    tap("McoinButton");
    settle();
    shot("lives_3_question");
    // Saying no first must cost nothing: the balance afterwards is 10 less a single price of 5.
    tap("LifeMcoinPop/CloseButton");
    payWithCoins();
    EXPECT_TRUE(sees(textOf("Life/Pop/Recovery")));
    EXPECT_EQ(textAt("LifePanel/Balance/Text"), "5");
    // Read from the file while the game still runs, so the refill is known to be stored before any
    // quit.
    EXPECT_EQ(Preferences(profile.path() / "preferences.json").getInt("Stamina"), 5) << "a crash would undo it";
    shot("lives_4_refilled");
    tap("LifePop/CloseButton");
    settle();
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(gameState().OpenWindowNum(), 0);

    // Takes one of the 5 coins left, so 4 remain and the refill can't be paid.
    CommContoller::Instance()->SubtractVirtualCurrency(0, 1, {});
    lives().SpendStamina(1);
    tap("LifeButton");
    payWithCoins();
    EXPECT_TRUE(sees(textOf("Life/Pop/Not_Coin")));
    tap("LifePop/CloseButton");
    // Too few coins must not take away the advert as the other way to fill up.
    EXPECT_TRUE(canTap("AdsButton"));
    EXPECT_EQ(heartsShown(), 4);

    // Enough coins again, so that the coming failure is the service's refusal and not a lack of
    // money.
    CommContoller::Instance()->AddUserVirtualCurrency(5, kFreeCoins);
    settle();
    // The balances, then the purchase.
    serviceConnection().faults().fail(1, ErrorCode::WrongPrice, /*skip=*/1);
    payWithCoins();
    tap("CancelButton");
    settle();
    EXPECT_TRUE(sees(textOf("Purchase/Pop/Cancelled")));
    shot("lives_cancelled");
    tap("LifePop/CloseButton");
    // A purchase that was refused and then cancelled gives no lives.
    EXPECT_EQ(heartsShown(), 4);
}

// One life is left when five are bought. The five fill the hearts and the sixth is held as an
// excess life.
TEST_F(LivesJourney, WhatARefillLeavesOverIsSpentFirstFromTheNextStart) {
    launchHome(4);
    tap("LifeButton");
    payWithCoins();

    // The excess life counts from this start on, and the first lost play then takes it while the
    // hearts stay at 5.
    launchHome();
    EXPECT_EQ(lives().ExcessStaminaNum(), 1);
    giveUpAPlay();
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(lives().ExcessStaminaNum(), 0);
    giveUpAPlay();
    EXPECT_EQ(heartsShown(), 4);
}

// A kill after the play and before home, where the life is taken, must not save it: an extra life first, then one of
// the five.
TEST_F(LivesJourney, AKillBetweenALostPlayAndHomeStillCostsItsLife) {
    launchHome(4);
    tap("LifeButton");
    payWithCoins();
    launchHome();
    ASSERT_EQ(lives().ExcessStaminaNum(), 1);
    // The first round uses up the excess life and leaves 5 hearts, the second takes one of those.
    for (const int hearts : {5, 4}) {
        SCOPED_TRACE(fmt::format("{} hearts after", hearts));
        tap("Stage1");
        tap("PlayButton");
        tap("PauseButton");
        tap("HomeButton");
        // Cuts the game off after the tap and before Home has been reached.
        crash();
        launchHome();
        EXPECT_EQ(heartsShown(), hearts);
        EXPECT_EQ(lives().ExcessStaminaNum(), 0);
        // A further start must find the debt settled and not charge it again.
        launchHome();
        EXPECT_EQ(heartsShown(), hearts) << "taken once";
    }
    // Starts at -1, so an answer that never comes can't pass for an empty inventory.
    int held = -1;
    CommContoller::Instance()->GetUserInventory(
        [&](const Inventory& items) { held = usesOf(items, StaminaController::kItem); });
    settle();
    EXPECT_EQ(held, 0);
}

TEST_F(LivesJourney, AnotherAccountBringsItsOwnLives) {
    launchHome(4);
    tap("LifeButton");
    payWithCoins();
    launchHome();
    // Takes the excess life out of the inventory while the controller still counts it.
    CommContoller::Instance()->ConsumeItem(StaminaController::kItem, 1);
    settle();

    // As the title finds things after a transfer: the save and the inventory are no longer those that the clock read.
    UserDate::Instance()->AccountId = "another";
    userDto().LastStamina = 2;
    // Init has to read save and inventory afresh; the former account's excess life must be gone.
    lives().Init();
    settle();
    EXPECT_EQ(heartsShown(), 2);
    EXPECT_EQ(lives().ExcessStaminaNum(), 0);
}

TEST_F(LivesJourney, AnAdvertFillsTheLivesButNeedsTheNetwork) {
    launchHome(2);
    tap("LifeButton");
    settle();
    // Offline the advert gives nothing, so the 3 hearts remain.
    game().setOffline(true);
    tap("AdsButton");
    seconds(1);
    EXPECT_EQ(heartsShown(), 3);

    game().setOffline(false);
    tap("AdsButton");
    tap("LifePop/CloseButton");
    settle();
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
}

TEST_F(LivesJourney, TheShopLogsInByItselfAndHasTheDevelopersLifeButtons) {
    writeSettings(R"({"developer": true})");
    launch([] { scenes().load("Shop"); });
    // Right after the launch the shop isn't built yet, because the log in goes first.
    EXPECT_FALSE(scenes().find("ShopPanel"));
    waitForScene("Shop");
    EXPECT_TRUE(canTap("Skill001"));

    launchAt("Shop");
    // Five presses use up the lives and the sixth finds none.
    for (int press = 0; press < 6; ++press) tap("DecreaseButton");
    settle();
    EXPECT_FALSE(canTap("Skill001")) << "with no life left the press toggles the list";
    tap("RefillButton");
    settle();
    EXPECT_EQ(lives().NowStaminaNum(), 0) << "free coins don't count here";
    CommContoller::Instance()->AddUserVirtualCurrency(5, kPaidCoins);
    tap("RefillButton");
    settle();
    EXPECT_EQ(lives().NowStaminaNum(), 5);
    shot("lives_5_tools");
}

// The service's answer is turned into Japan's time, nine hours ahead, and a date far in the future
// leaves the lives alone.
TEST_F(LivesJourney, NetworkTimeIsJapansAndDoesNotEnterTheLives) {
    httplib::Server server;
    server.Get("/cgi-bin/json", [](const auto&, auto& out) { out.set_content(R"({"st": 4e9})", "application/json"); });
    // The port is bound before the launch because the settings must name it. Listening can start
    // later.
    writeSettings(fmt::format(R"({{"timeService": "http://127.0.0.1:{}"}})", server.bind_to_any_port("127.0.0.1")));
    launchHome(1);
    const std::jthread listener([&] { server.listen_after_bind(); });

    std::optional<TimeManager::JapanTime> answer;
    TimeManager::Instance()->GetTime([&](TimeManager::JapanTime time) { answer = time; });
    // The short sleep on each step gives the server's thread real time to answer while game time
    // runs on.
    const bool answered = game().runUntil([&] { return std::this_thread::sleep_for(5ms), answer.has_value(); }, 60);
    // Stopped before the assertion: on an early return the thread's destructor would otherwise
    // wait for a server that goes on listening.
    server.stop();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer->time_since_epoch(), 4'000'000'000s + 9h);
    EXPECT_EQ(heartsShown(), 4);
}

// The time is read on a frame, so a time service that sends more than its one small object gets nothing parsed.
TEST_F(LivesJourney, ATimeAnswerOfMoreThanItsObjectIsNotRead) {
    httplib::Server server;
    // The object itself is valid and a mebibyte of spaces follows it, so its length alone can be
    // the reason for refusing it.
    const std::string swollen = R"({"st": 4e9})" + std::string(1 << 20, ' ');
    server.Get("/cgi-bin/json", [&](const auto&, auto& out) { out.set_content(swollen, "application/json"); });
    writeSettings(fmt::format(R"({{"timeService": "http://127.0.0.1:{}"}})", server.bind_to_any_port("127.0.0.1")));
    launchHome(1);
    const std::jthread listener([&] { server.listen_after_bind(); });

    bool answered = false;
    TimeManager::Instance()->GetTime([&](TimeManager::JapanTime) { answered = true; });
    // No answer is expected, so the wait is for the network to fall idle instead.
    const bool ended = game().runUntil([&] { return std::this_thread::sleep_for(5ms), !network().isBusy(); }, 60);
    server.stop();
    // Without this, a request still under way would look like a refused one.
    ASSERT_TRUE(ended);
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace morvex
