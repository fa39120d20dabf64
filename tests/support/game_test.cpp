/*
 * Starts, steers and ends the games of a test, one driver at a time. A launch quits the game
 * before it, then hands the new driver a function that opens the wanted scene. Both ways to end a
 * game check for problems and carry its clock over to the next launch. The waits go through
 * waitUntil, which ends the test through giveUp when the time runs out.
 */
#include "support/game_test.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"

#include <fstream>

namespace morvex {

void GameTest::TearDown() {
    quit();
}

void GameTest::launch(std::function<void()> begin) {
    quit();
    options.begin = std::move(begin);
    driver_.emplace(options);
}

void GameTest::launchAt(const std::string& scene, const std::function<void()>& prepare) {
    // Captures copies, because options.begin keeps the function after this call has returned.
    launch([=] {
        logInDirectly(kPlayerName, [=] {
            gameState().NoticeFlag = true;
            if (prepare) prepare();
            scenes().load(scene);
        });
    });
    waitForScene(scene);
}

void GameTest::launchStage(int stage, int skillSlot, const std::function<void()>& prepare) {
    launch([=] {
        logInDirectly(kPlayerName, [=] {
            gameState().NoticeFlag = true;
            if (prepare) prepare();
            openStageDirectly(stage, skillSlot);
        });
    });
    waitForScene("Main");
}

void GameTest::quit() {
    // Lets the first launch, and a TearDown after a crash, pass without a game.
    if (!driver_) return;
    driver_->quit();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    // Read while the game still runs, so that the next launch goes on from the time this one
    // reached.
    options.engine.wallStart = clocks().wallNow();
    driver_.reset();
}

void GameTest::crash() {
    // Unlike quit, this never tells the driver to quit, so the game gets no chance to save on its
    // way out.
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    options.engine.wallStart = clocks().wallNow();
    // What a killed game had not yet sent never arrives.
    game().setOffline(true);
    driver_.reset();
}

void GameTest::writeSettings(std::string_view json) {
    std::ofstream(options.engine.profile / "settings.json") << json;
}

void GameTest::tap(std::string_view name) {
    if (!game().press(name)) giveUp(fmt::format("the button {}", name));
}

void GameTest::waitUntil(const std::function<bool()>& condition, std::string_view what, double timeLimit) {
    if (!game().runUntil(condition, timeLimit)) giveUp(what);
}

void GameTest::waitForScene(std::string_view scene, double timeLimit) {
    waitUntil([&] { return game().scene() == scene; }, fmt::format("the scene {}", scene), timeLimit);
    settle();
}

void GameTest::settle() {
    const auto isQuiet = [] {
        return !FadeController::Instance()->isChanging() && !CommContoller::Instance()->isCallInFlight();
    };
    waitUntil(isQuiet, "the game to settle");
    // Something may start a fade or a call just after the first quiet moment, hence the pause and
    // the second look.
    seconds(0.25);
    waitUntil(isQuiet, "the game to settle");
}

bool GameTest::sees(std::string_view words) {
    return std::ranges::any_of(game().texts(),
                               [&](const auto& seen) { return seen.text.find(words) != std::string::npos; });
}

std::string GameTest::textAt(std::string_view name) {
    // The first match wins if several visible texts fit the name.
    for (const auto& [path, text] : game().texts()) {
        if (Driver::pathNames(path, name)) return text;
    }
    return {};
}

void GameTest::shot(std::string_view name) {
    const char* wanted = std::getenv("MORVEX_SHOTS");
    // Without the variable the picture is still drawn, but goes into the test's own profile
    // folder.
    const std::filesystem::path folder = wanted ? wanted : profile.path();
    std::filesystem::create_directories(folder);
    game().shot(folder / fmt::format("{}.png", name));
}

void GameTest::giveUp(std::string_view what) {
    std::string report = fmt::format("waited in vain for {} in the scene {}, which offers:", what, game().scene());
    for (const auto& button : game().buttons()) report += " " + button.path;
    shot("stuck");
    throw std::runtime_error(report);
}

} // namespace morvex
