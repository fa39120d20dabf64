#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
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
            canvas.add<GameMcoinView>(
                {.gameMcoin = kit::counter(canvas, "Coins", {.icon = "Icons/mcoin", .at = {0, 520}})});
            window = addCoinTools(canvas);
        });
        scenes().load("Desk");
        CommContoller::Instance()->Login({});
    });
    CommContoller::Instance()->AddUserVirtualCurrency(21, kPaidCoins);
    window->OnFadeIn();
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

    const int free = std::stoi(textAt("Coins/Text"));
    serviceConnection().faults().loseAnswers(1);
    press("AddFreeButton");
    shot("request-retry");
    press("RetryButton");
    EXPECT_EQ(textAt("Free/Count/Text"), std::to_string(free + 1));

    CommContoller::Instance()->ShowUI_Indicator();
    seconds(31);
    shot("request-long-load");
    CommContoller::Instance()->LoginWithEmailAddress("nobody@example.com", "open sesame", {}, {});
    settle();
    shot("request-cancel");
    press("CancelButton");
    press("CoinTools/Panel/CloseButton");
    EXPECT_FALSE(window->isOpen());
}

} // namespace
} // namespace morvex
