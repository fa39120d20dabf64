/*
 * Plays through the coin tools window by touch, reading results from the labels on screen. The
 * scene and the login are set up within the launch, then coins are converted, granted over a lost
 * answer, and a login is refused. The steps build on each other: each relies on the coins and the
 * counts left by the one before.
 */
#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "foundation/text/text.hpp"
#include "scenes/backend/coin_tools.hpp"
#include "scenes/kit/kit.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using CoinTools = GameTest;

TEST_F(CoinTools, ConvertAndGrantByTouchThroughAFailure) {
    Ref<Window> window;
    launch([&] {
        scenes().defineScene("Desk", [&](Object& scene) {
            Object& canvas = kit::canvas(scene, "Canvas");
            kit::backdrop(canvas, "Ground", kit::kSky);
            auto& coins = canvas.add<GameMcoinView>(
                {.gameMcoin = kit::counter(canvas, "Coins", {.icon = "Icons/mcoin", .at = {0, 520}})});
            window = addCoinTools(canvas, coins);
        });
        scenes().load("Desk");
        CommContoller::Instance()->Login({});
    });
    // 21 is the 18 of the first button plus the 3 paid coins of the next conversion, so the press
    // after that finds too few.
    CommContoller::Instance()->AddUserVirtualCurrency(21, kPaidCoins);
    window->OnFadeIn();
    // Lets the game settle after the tap, so that the checks that follow see the outcome of the
    // request.
    const auto press = [this](std::string_view button) {
        tap(button);
        settle();
    };

    press("Convert18Button");
    EXPECT_EQ(textAt("Working/Count/Text"), "18");
    press("FromPaidStepButton");
    press("FromFreeStepButton");
    press("ConvertPaidButton");
    EXPECT_EQ(textAt("Working/Count/Text"), "22") << "3 paid coins, then 1 free one";
    press("ConvertPaidButton");
    EXPECT_EQ(textAt("Working/Count/Text"), "22") << "too few coins";
    shot("coin-tools");

    // Read before the grant, since the earlier conversion has already changed the free coins.
    const int free = std::stoi(textAt("Coins/Text"));
    // The service carries the grant out and just its answer is lost, so the retry sends a call
    // that has already taken effect. Cancelling is not offered here.
    serviceConnection().faults().loseAnswers(1);
    press("AddFreeButton");
    EXPECT_TRUE(canTap("RetryButton"));
    EXPECT_FALSE(canTap("CancelButton"));
    shot("request-retry");
    press("RetryButton");
    EXPECT_EQ(textAt("Free/Count/Text"), std::to_string(free + 1)) << "granted once, though sent twice";
    EXPECT_FALSE(canTap("RetryButton"));

    CommContoller::Instance()->ShowUI_Indicator();
    // Brackets the moment when the long-load text appears: not yet at 29 seconds, there by 31.
    seconds(29);
    EXPECT_FALSE(sees(textOf("Request/LongLoad")));
    seconds(2);
    EXPECT_TRUE(sees(textOf("Request/LongLoad")));
    shot("request-long-load");

    // Stays empty until the callback runs, so the comparison after the cancel also fails if no
    // code was passed on.
    std::optional<ErrorCode> refused;
    CommContoller::Instance()->LoginWithEmailAddress("nobody@example.com", "open sesame", {},
                                                     [&](ErrorCode code) { refused = code; });
    settle();
    EXPECT_FALSE(sees(textOf("Request/LongLoad"))) << "the request's own look replaces it";
    EXPECT_TRUE(sees(textOf("Request/Advice/NoMatch")));
    shot("request-cancel");
    press("CancelButton");
    EXPECT_EQ(refused, ErrorCode::InvalidEmailOrPassword);
    EXPECT_TRUE(CommContoller::Instance()->isIdle());
    press("CoinTools/Panel/CloseButton");
    EXPECT_FALSE(window->isOpen());
}

} // namespace
} // namespace morvex
