/*
 * Holds the bodies of the windowed game and of the one driven by commands. Both bind their options
 * to local variables, then pass a `run` callback to parseAndRun, which calls it only once the
 * command line has been read. So the game is built from the final options, and an error from
 * parsing, start or play ends in the same place, as a line on standard error and status 1.
 */
#include "app/programs.hpp"

#include "app/direct_start.hpp"
#include "app/drive_commands.hpp"
#include "app/driver.hpp"
#include "app/frame_loop.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/display.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace morvex {
namespace {

CLI::Option* addSharedOptions(CLI::App& app, const Program& program, GameOptions& options) {
    app.set_version_flag("--version", app.get_name() + " " + program.version);
    app.add_option("--service", options.service,
                   "A morvex-server's address or a database file, in place of the setting");
    // Handed back so that a caller can tighten it: drive makes the profile required, play does
    // not.
    return app.add_option("--profile", options.engine.profile, "The folder of the player's saves and settings.json");
}

/// `tell` also hears of an error that ends the program.
int parseAndRun(CLI::App& app, const Program& program, const std::function<void()>& run,
                const std::function<void(const std::string&)>& tell = {}) try {
    try {
        app.parse(program.argc, program.argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests also arrive as exceptions. Without this inner catch the outer
        // one would report them as errors with status 1.
        return app.exit(helpOrVersion);
    }
    run();
    return 0;
} catch (const std::exception& error) {
    const std::string line = fmt::format("{}: {}", app.get_name(), error.what());
    fmt::print(stderr, "{}\n", line);
    // By now `run` has been unwound, and what it had built, such as the game and its window, is
    // gone.
    if (tell) tell(line);
    return 1;
}

} // namespace

int play(const Program& program) {
    GameOptions options{.engine = {.seed = std::random_device()(), .devices = true}, .begin = program.begin};
    CLI::App app("Morvex: knock the stresses of the office away, from part-timer to chairman.", "morvex");
    addSharedOptions(app, program, options);
    const auto run = [&] {
        Game game(options);
        if (audio().isSilent())
            fmt::print(stderr, "{}: no sound device; the game plays without sound\n", app.get_name());
        runInWindow(game);
    };
    return parseAndRun(app, program, run, [&](const std::string& line) {
        if (const auto failure = showErrorBox("Morvex", line))
            fmt::print(stderr, "{}: and no box could show this: {}\n", app.get_name(), *failure);
    });
}

int drive(const Program& program) {
    GameOptions options{.begin = program.begin};
    // 0 stands for no --stage, which the option's range from 1 keeps apart from a real choice.
    int stage = 0;
    int skill = kNoSkill;
    CLI::App app("Runs Morvex without a window, by commands on standard input: see docs/driver.md.", "morvex-drive");
    addSharedOptions(app, program, options)->required();
    app.add_option("--seed", options.engine.seed, "The same seed and commands give the same run")
        ->capture_default_str();
    auto* stageOption = app.add_option("--stage", stage, "Starts in this stage")->check(CLI::Range(1, 151));
    app.add_option("--skill", skill, "With the skill in this slot")->check(CLI::Range(1, kNoSkill))->needs(stageOption);
    bool replayDate = false;
    app.add_flag("--replay-date", replayDate, "Starts on the day that the monkey and the bot start on, not today");
    return parseAndRun(app, program, [&] {
        // Must be set before the Driver is built, which otherwise fills in the present time.
        if (replayDate) options.engine.wallStart = kReplayStart;
        // The callbacks refer to locals of this function, which outlive the Driver. The empty name
        // leaves an unnamed account unnamed.
        if (stage != 0) options.begin = [&] { logInDirectly({}, [&] { openStageDirectly(stage, skill); }); };
        Driver driver(options);
        // Building the Driver only starts the login; the frames run here carry it on. Commands are
        // served once the stage's scene is active, or the program gives up after 5 seconds.
        if (stage != 0 && !driver.runUntil([&] { return driver.scene() == "Main"; }, 5)) {
            throw std::runtime_error("cannot log in to the service");
        }
        serveCommands(driver, std::cin, std::cout);
    });
}

} // namespace morvex
