#pragma once

#include "app/direct_start.hpp"
#include "app/driver.hpp"
#include "support/engine_test.hpp"

namespace morvex {

/// The whole game under the driver, on a new profile with its own service. A step that cannot be taken ends the test
/// with what the screen offered instead, and a test fails if it leaves a problem behind.
class GameTest : public testing::Test {
protected:
    static constexpr const char* kPlayerName = "やまだはなこ";

    void TearDown() override;

    // Each launch first quits a running game; the profile stays and the calendar goes on.
    /// At the logos, or with whatever `begin` opens.
    void launch(std::function<void()> begin = {});
    /// Logged in and named, in that scene. `prepare` runs before the scene loads, to give the player a past.
    /// The notice board counts as seen, unless `prepare` clears the global state's NoticeFlag.
    void launchAt(const std::string& scene, const std::function<void()>& prepare = {});
    void launchStage(int stage, int skillSlot = kNoSkill, const std::function<void()>& prepare = {});
    void quit();
    /// Ends the game as a kill would, with no word to it: nothing more is saved, and no call that waits to be sent
    /// reaches the service.
    void crash();
    /// For the next launch: `writeSettings(R"({"developer": true})")`.
    void writeSettings(std::string_view json);

    Driver& game() { return *driver_; }
    void frames(int count) { game().frames(count); }
    void seconds(double duration) { game().seconds(duration); }

    /// Waits for the button and taps it. A name may follow those of ancestors: "OptionPanel/CloseButton".
    void tap(std::string_view name);
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double timeLimit = 30);
    /// Until the scene is there and has settled.
    void waitForScene(std::string_view scene, double timeLimit = 30);
    /// Until no transition runs and no request is in flight, and a moment more for windows to come to rest.
    void settle();

    bool canTap(std::string_view name) { return game().button(name).has_value(); }
    /// Whether a visible text holds these words.
    bool sees(std::string_view words);
    /// The visible text on the object of that name; empty if there is none.
    std::string textAt(std::string_view name);
    /// Draws the screen, and saves it as `name`.png if the environment variable MORVEX_SHOTS names a folder.
    void shot(std::string_view name);

    TempFolder profile;
    /// For the next launch: the seed, the date and the service.
    GameOptions options{.engine = {.profile = profile.path(), .wallStart = kTestDate}};

private:
    [[noreturn]] void giveUp(std::string_view what);

    std::optional<Driver> driver_;
};

} // namespace morvex
