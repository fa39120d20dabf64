#include "app/direct_start.hpp"
#include "bot/field_player.hpp"
#include "engine/core/problems.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace morvex;

namespace {

bool playOneStage(GameOptions options, int stage, int skill, double timeLimit) {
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

} // namespace

int main(int argc, char** argv) try {
    GameOptions options;
    int stage = 1;
    int skill = kNoSkill;
    double timeLimit = 600;
    CLI::App app("Plays one stage of Morvex by touch, at a person's pace, and says how it went.", "morvex-bot");
    app.add_option("--profile", options.engine.profile, "The folder of the bot's saves")->required();
    app.add_option("--seed", options.engine.seed);
    app.add_option("--stage", stage)->check(CLI::Range(1, 151));
    app.add_option("--skill", skill, "The slot of the skill to take along")->check(CLI::Range(1, kNoSkill));
    app.add_option("--seconds", timeLimit, "Of game time, after which it gives up");
    CLI11_PARSE(app, argc, argv);
    return playOneStage(options, stage, skill, timeLimit) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvex-bot: {}\n", error.what());
    return 2;
}
