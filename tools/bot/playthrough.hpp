#pragma once

#include "app/driver.hpp"
#include "foundation/common.hpp"

#include <functional>
#include <optional>

namespace morvex::bot {

/// What one main stage took, up to its clear.
struct StageLog {
    int stage = 0;
    int tries = 0;
    int losses = 0;
    /// Of game time in the play scene, over all tries.
    double seconds = 0;
    int score = 0;
    /// Held when it set off for the last try, as the home screen shows them.
    int coins = 0;
};

struct Journey {
    std::vector<StageLog> stages;
    int promotions = 0;
    int skillsBought = 0;
    /// In plays: what the balance rose by from leaving home to coming back.
    int coinsEarned = 0;
    int coinsSpent = 0;
    /// Of game time at home with no life left.
    double waitedForLives = 0;
    bool reachedStaffRoll = false;
    /// Where it was sent: back at the title after the staff roll, or past the last stage that it was to play.
    bool finished = false;
    std::vector<std::string> problems;
    /// Where no way on was found, with what the screen offered instead; empty if none.
    std::string stuck;
};

/// Plays a new profile from the logos to the staff roll and back to the title, as a person would: by touch, at a
/// person's pace, seeing only the screen and spending only the coins that it earns. It gives up a play that has
/// spilt, waits for lives when none is left, and buys the cheapest skill item when a stage turns it away without one.
class Playthrough {
public:
    struct Options {
        std::string name = "ぼっとくん";
        /// The journey ends with the clear of this stage; after the last one, with the staff roll and the title.
        int lastStage = Common::kLastMainStage;
        /// Of game time for the whole journey.
        double timeLimit = 3e5;
        /// Of game time for one try, after which it leaves the play.
        double tryLimit = 600;
        std::function<void(const StageLog&)> onStage;
    };

    Playthrough(Driver& game, Options options) : game_(game), options_(std::move(options)) {}

    Journey run();

private:
    void step();
    void atTitle();
    void atHome();
    void openStage(const std::string& stage);
    void buySkill();
    void waitForLife();
    void inPlay();
    void afterClear();
    void leavePlay();
    void watchEnding();

    // The ways of looking and touching.
    bool sees(std::string_view name) const { return game_.button(name).has_value(); }
    std::string textAt(std::string_view name) const;
    bool showsText(std::string_view words) const;
    /// Glances at the screen for a moment, then taps that button once it stands still.
    void press(std::string_view name, double timeLimit = 30);
    /// The first of those buttons that turns up, in the order given; fails the journey if none does.
    std::string_view waitForAny(const std::vector<std::string_view>& names, double timeLimit = 30);
    void waitForScene(std::string_view left, double timeLimit = 60);
    /// Looks until the condition holds; false if it still does not after that many seconds.
    bool lookUntil(const std::function<bool()>& condition, double timeLimit);
    [[noreturn]] void giveUp(std::string_view what) const;

    void collectProblems();
    /// The balance that the home screen shows.
    int coins() const;
    /// Adds what the balance rose by while it was away from home.
    void countCoins();

    Driver& game_;
    Options options_;
    Journey journey_;
    /// The stage that it is after, and what that has taken so far.
    StageLog current_{.stage = 1};
    bool typedName_ = false;
    std::optional<int> leftWith_;
};

} // namespace morvex::bot
