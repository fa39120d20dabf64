/*
 * Checks that the loading scene holds the player while the network is down and goes on to Home
 * after a retry.
 */
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using LoadingJourney = GameTest;

TEST_F(LoadingJourney, TheWayHomeWaitsUntilTheServiceHasAnswered) {
    launchAt("Lobby", [] {
        // Empty scenes suffice, since the test is about the way between them.
        for (const char* bare : {"Lobby", "Home"}) scenes().defineScene(bare, [](Object&) {});
    });
    game().setOffline(true);
    loadRoute() = "Title_v3";
    changeScene("Load", TYPE_WIPE);
    seconds(5);
    EXPECT_EQ(game().scene(), "Load");

    game().setOffline(false);
    tap("RetryButton");
    // Long enough for a picture before the wipe starts.
    seconds(0.8);
    shot("load");
    waitUntil([] { return FadeController::Instance()->isChanging(); }, "the wipe");
    frames(10);
    shot("wipe");
    waitForScene("Home");
}

} // namespace
} // namespace morvex
