/*
 * Lets a bot play either one stage or the whole game and turns the outcome into an exit status: 0
 * for success, 1 for a stage not cleared or a journey not finished without problems, 2 for an
 * exception. Both ways put the settings into the options first, then build a driver from them and
 * hand it to a player that steers the game. A single stage needs a profile folder from the caller,
 * while the whole game can make a temporary one.
 */
#include "app/direct_start.hpp"
#include "app/driver.hpp"
#include "bot/field_player.hpp"
#include "bot/playthrough.hpp"
#include "engine/core/problems.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/format.h>
#include <numeric>

using namespace morvex;

namespace {

bool playOneStage(GameOptions options, int stage, int skill, double timeLimit) {
    // Set before the driver is built from these options. The numbers are captured by value in both
    // lambdas, since the inner one is handed on to run after the login.
    options.begin = [=] { logInDirectly("ボット", [=] { openStageDirectly(stage, skill); }); };
    Driver game(options);
    if (!game.runUntil([&] { return game.play().has_value(); }))
        throw std::runtime_error("cannot log in to the service");
    const bool cleared = bot::FieldPlayer(game, bot::habitsFor(stage)).playStage(timeLimit);
    const Driver::Play play = game.play().value();
    fmt::print("stage {} {} after {:.0f} s: score {}, erased {}\n", stage, cleared ? "cleared" : "not cleared",
               clocks().realNow(), play.score, play.erased);
    for (const std::string& problem : takeProblems()) fmt::print("problem: {}\n", problem);
    return cleared;
}

void printStage(const bot::StageLog& log) {
    fmt::print("stage {:3}: {} tries, {} lost, {:4.0f} s, score {}, {} coins\n", log.stage, log.tries, log.losses,
               log.seconds, log.score, log.coins);
    // Without the flush, lines sent to a pipe or file would sit in the buffer and a long journey
    // would show no progress.
    std::fflush(stdout);
}

void printSummary(const bot::Journey& journey, double realSeconds) {
    // Takes a pointer to a member and adds in int, so it suits whole-number fields only.
    const auto sum = [&](auto field) {
        return std::accumulate(journey.stages.begin(), journey.stages.end(), 0,
                               [&](int total, const bot::StageLog& log) { return total + log.*field; });
    };
    std::vector<bot::StageLog> hardest = journey.stages;
    // Sorts a copy, which leaves the journey in its order; being stable, it lists stages with
    // equal tries as they were played.
    std::ranges::stable_sort(hardest, std::greater{}, &bot::StageLog::tries);
    // The minimum keeps resize from padding a short journey with empty logs: 3 stages stay 3, and
    // 40 become 5.
    hardest.resize(std::min<std::size_t>(hardest.size(), 5));
    std::vector<std::string> named;
    for (const bot::StageLog& log : hardest) named.push_back(fmt::format("{} ({})", log.stage, log.tries));

    // The clock read here is reported as game time; the real time is measured by the caller with a
    // steady clock.
    fmt::print("{} stages in {:.0f} s of game time and {:.0f} s of real time\n", journey.stages.size(),
               clocks().realNow(), realSeconds);
    fmt::print("{} plays, {} lost; {} promotions; {:.0f} s waited for lives\n", sum(&bot::StageLog::tries),
               sum(&bot::StageLog::losses), journey.promotions, journey.waitedForLives);
    fmt::print("{} coins earned, {} spent on {} skill items\n", journey.coinsEarned, journey.coinsSpent,
               journey.skillsBought);
    fmt::print("most tries: {}\n", fmt::join(named, ", "));
    for (const std::string& problem : journey.problems) fmt::print("problem: {}\n", problem);
    if (!journey.stuck.empty()) fmt::print("stuck: {}\n", journey.stuck);
    fmt::print("{}\n",
               journey.finished ? "the staff roll was seen and the title reached" : "the staff roll was not reached");
}

/// A new profile: the folder named, which must be new, or else a fresh one that goes again.
class NewProfile {
public:
    // A named folder may be missing or empty but is refused if it holds anything, so old saves are
    // not played over. It is never marked as owned and therefore stays afterwards.
    explicit NewProfile(std::filesystem::path chosen) : path_(std::move(chosen)) {
        if (path_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "morvex-through-XXXXXX").string();
            // mkdtemp writes the final name over the X's in place, so the path is taken from the
            // string only after the call.
            if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a profile folder");
            path_ = pattern;
            owned_ = true;
        } else if (std::filesystem::exists(path_) && !std::filesystem::is_empty(path_)) {
            throw std::runtime_error(fmt::format("{} is not a new profile", path_.string()));
        }
    }
    NewProfile(const NewProfile&) = delete;
    NewProfile& operator=(const NewProfile&) = delete;
    ~NewProfile() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        std::error_code ignored;
        if (owned_) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

bool playThrough(GameOptions options) {
    // Declared ahead of the driver, so a temporary folder is removed only after the driver is
    // gone, also when an exception unwinds.
    const NewProfile profile(options.engine.profile);
    options.engine.profile = profile.path();
    const auto started = std::chrono::steady_clock::now();
    bot::Journey journey;
    {
        Driver game(options);
        journey = bot::Playthrough(game, {.onStage = printStage}).run();
        printSummary(journey, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    // Reaching the end is not enough: one reported problem makes the result false. For a single
    // stage, problems are only printed.
    return journey.finished && journey.problems.empty();
}

} // namespace

int main(int argc, char** argv) try {
    GameOptions options{.engine = {.wallStart = kReplayStart}};
    int stage = 1;
    int skill = kNoSkill;
    double timeLimit = 600;
    bool through = false;
    CLI::App app("Plays one stage of Morvex by touch, at a person's pace, and says how it went; or the whole game.",
                 "morvex-bot");
    app.add_option("--profile", options.engine.profile, "The folder of the bot's saves; new for --through");
    app.add_option("--seed", options.engine.seed);
    auto* one = app.add_option("--stage", stage)->check(CLI::Range(1, 151));
    app.add_option("--skill", skill, "The slot of the skill to take along")->check(CLI::Range(1, kNoSkill));
    app.add_option("--seconds", timeLimit, "Of game time, after which it gives up");
    app.add_flag("--through", through, "From the logos of a new profile through every stage to the staff roll")
        ->excludes(one);
    // Returns from main by itself on a bad option or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    if (through) return playThrough(options) ? 0 : 1;
    if (options.engine.profile.empty()) throw std::runtime_error("--profile is required");
    return playOneStage(options, stage, skill, timeLimit) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvex-bot: {}\n", error.what());
    return 2;
}
