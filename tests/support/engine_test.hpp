#pragma once

#include "engine/core/scenes.hpp"
#include "engine/engine.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace morvex {

/// Noon on a day in the middle of a month, so that no test sees the calendar turn by accident.
inline constexpr WallTime kTestDate = std::chrono::sys_days(std::chrono::year(2027) / 4 / 15) + std::chrono::hours(3);

/// The real engine without devices and without the game. A test fails if it leaves a problem behind.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

    void frames(int count) {
        while (count-- > 0) engine->step();
    }
    void seconds(double realSeconds) { frames(static_cast<int>(std::lround(realSeconds * kFramesPerSecond))); }

    /// Builds a layout into the present scene.
    void build(const Layout& layout) { scenes().build(scenes().active(), layout); }

    /// As after the game was killed: all is gone but the profile and the service.
    void restart() {
        engine.reset();
        engine.emplace(EngineOptions{.profile = profile.path(), .wallStart = kTestDate});
    }

    TempFolder profile;
    std::optional<Engine> engine{std::in_place, EngineOptions{.profile = profile.path(), .wallStart = kTestDate}};
};

} // namespace morvex
