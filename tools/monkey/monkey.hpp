#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace morvex::monkey {

/// One seeded run of the monkey. The same seed on a fresh profile gives the same run.
struct Trial {
    std::uint64_t seed = 1;
    /// Of game time, summed over all launches.
    long frames = 20'000;
    /// A folder of its own; the monkey starts the game on it again and again.
    std::filesystem::path profile;
    /// Writes each step to standard error before taking it, to find the step at which a crash strikes.
    bool trace = false;
};

/// Something that went wrong, with what it takes to see it again.
struct Finding {
    std::uint64_t seed;
    long step;
    std::string scene;
    std::string what;
};

struct Outcome {
    long frames = 0;
    long steps = 0;
    int launches = 0;
    /// How often it walked out to Home or the title, to show that the screen had a way on.
    int walks = 0;
    std::set<std::string> scenes;
    /// The scene at each change, after the step that led there: a run's fingerprint.
    std::vector<std::string> route;
    std::vector<Finding> findings;
};

/// Plays the game by random touches, drags, double taps and typing, mostly on the buttons that the screen offers,
/// among service failures, offline spells, clock jumps and restarts, both orderly and abrupt. It records every problem
/// that the game reports, every error that escapes it, and every screen from which no short walk leads on.
Outcome run(const Trial& trial);

/// One line: the seed, the step, the scene and what happened.
std::string describe(const Finding& finding);

} // namespace morvex::monkey
