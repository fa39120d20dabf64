/*
 * Runs the monkey once for each seed in a row, each on its own emptied profile folder, and prints
 * a summary and the findings after each run. Totals follow at the end, and the exit status is 0
 * without findings, 1 with some and 2 when an exception reaches main.
 */
#include "monkey/monkey.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

using namespace morvex;

int main(int argc, char** argv) try {
    std::filesystem::path folder;
    std::uint64_t first = 1;
    std::uint64_t count = 1;
    monkey::Trial trial;
    CLI::App app("Lets a monkey loose on Morvex, one seed after another, and lists what went wrong.", "morvex-monkey");
    app.add_option("--profile", folder, "A folder for the profiles, one a seed, made anew")->required();
    app.add_option("--seed", first, "The first seed");
    app.add_option("--seeds", count, "How many seeds, one after another");
    app.add_option("--frames", trial.frames, "Of game time for each seed");
    app.add_flag("--trace", trial.trace, "Write each step to standard error");
    CLI11_PARSE(app, argc, argv);

    const auto began = std::chrono::steady_clock::now();
    long frames = 0;
    std::set<std::string> scenes;
    std::size_t findings = 0;
    // With --seed 5 and --seeds 3 this runs 5, 6 and 7.
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        trial.seed = seed;
        trial.profile = folder / fmt::format("seed-{}", seed);
        // A profile left from an earlier run would change what the seed does. This also deletes
        // the stuck-*.png shots that a traced run left there.
        std::filesystem::remove_all(trial.profile);
        std::filesystem::create_directories(trial.profile);
        const monkey::Outcome outcome = monkey::run(trial);
        fmt::print("seed {}: {} frames, {} steps, {} launches, {} walks out; {}\n", seed, outcome.frames, outcome.steps,
                   outcome.launches, outcome.walks, fmt::join(outcome.scenes, " "));
        for (const monkey::Finding& finding : outcome.findings) fmt::print("  {}\n", monkey::describe(finding));
        // Redirected output is buffered, so without this a crash in a later seed could lose the
        // results printed so far.
        std::fflush(stdout);
        frames += outcome.frames;
        scenes.insert(outcome.scenes.begin(), outcome.scenes.end());
        // A run keeps one finding per text, but the same text found under two seeds counts twice
        // here.
        findings += outcome.findings.size();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    fmt::print("{} seeds, {} frames in {:.0f} s; {} scenes: {}; {} findings\n", count, frames, took.count(),
               scenes.size(), fmt::join(scenes, " "), findings);
    return findings == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvex-monkey: {}\n", error.what());
    return 2;
}
