#include "backend/stamina/stamina_controller.hpp"
#include "bot/playthrough.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using WholeGame = GameTest;

// The whole journey is the test WholeGame, which runs morvex-bot --through; this holds what that run seldom meets.
TEST_F(WholeGame, WithNoLifeLeftTheBotWaitsForOneAndPlaysOn) {
    launchAt("Home", [] { StaminaController::Instance()->SpendStamina(5); });
    const bot::Journey journey = bot::Playthrough(game(), {.lastStage = 1}).run();
    EXPECT_EQ(journey.stuck, "");
    EXPECT_TRUE(journey.finished);
    EXPECT_NEAR(journey.waitedForLives, 600, 20);
    ASSERT_EQ(journey.stages.size(), 1u);
    EXPECT_EQ(journey.stages[0].stage, 1);
    EXPECT_EQ(journey.problems, std::vector<std::string>{});
}

} // namespace
} // namespace morvex
