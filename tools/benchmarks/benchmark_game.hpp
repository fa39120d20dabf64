#pragma once

#include "app/direct_start.hpp"
#include "app/driver.hpp"
#include "foundation/state/game_system_manager.hpp"

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace morvex {

/// The game under the driver on a profile of its own, which goes when it ends.
class BenchmarkGame {
public:
    /// Logged in; then `next` opens what the benchmark needs.
    explicit BenchmarkGame(std::function<void()> next, std::uint64_t seed = 1) {
        auto begin = [next = std::move(next)] {
            gameState().NoticeFlag = true;
            logInDirectly("benchmark", next);
        };
        driver_.emplace(
            GameOptions{.engine = {.profile = profile_, .seed = seed, .wallStart = kDay}, .begin = std::move(begin)});
    }
    ~BenchmarkGame() {
        driver_.reset();
        std::filesystem::remove_all(profile_);
    }
    BenchmarkGame(const BenchmarkGame&) = delete;
    BenchmarkGame& operator=(const BenchmarkGame&) = delete;

    Driver& operator*() { return *driver_; }
    Driver* operator->() { return &*driver_; }

private:
    // An ordinary morning, so that the day does not turn while a benchmark moves the clock on by some hours.
    static constexpr WallTime kDay = std::chrono::sys_days(std::chrono::year(2027) / 4 / 15) + std::chrono::hours(3);

    std::filesystem::path profile_ =
        std::filesystem::temp_directory_path() / ("morvex-benchmark-" + std::to_string(::getpid()));
    std::optional<Driver> driver_;
};

} // namespace morvex
