/*
 * Drives a whole journey by looking at which scene is shown and handing it to the method for that
 * scene, over and over. Those methods press buttons and wait for what follows, and mostly return
 * once the scene has changed or another look is needed. What must outlast a step is kept in
 * members: the stage in progress, the totals, and the balance it left home with. Any wait that
 * fails goes through giveUp, whose exception run turns into the journey's stuck message, so the
 * caller still gets all that was logged before.
 */
#include "bot/playthrough.hpp"

#include "bot/field_player.hpp"
#include "engine/core/problems.hpp"
#include "foundation/text/text.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace morvex::bot {
namespace {

/// A person looks before touching.
constexpr double kGlance = 0.4;
/// While waiting, a person looks up now and then rather than at every frame.
constexpr double kLookAgain = 0.1;
// Longer than any wait for a life, a staff roll or a loading scene.
constexpr double kStillScene = 1800;
constexpr std::string_view kCheapestSkill = "Skill001";
// After a clear, in this order: a promotion comes in place of the result's buttons.
std::vector<std::string_view> waysOn() {
    return {"RankUpPanel/ButtonPanel/EndingButton", "RankUpPanel/ButtonPanel/HomeButton", "ResultPanel/EndingButton",
            "ResultPanel/HomeButton"};
}

// Carries a dead end from any depth of waiting straight up to run, the one place that catches it.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

Journey Playthrough::run() {
    try {
        const double end = clocks().realNow() + options_.timeLimit;
        std::string scene;
        double sceneSince = 0;
        while (!journey_.finished) {
            // Checked between steps only, so a long try or wait can run past the limit before it
            // is noticed.
            if (clocks().realNow() > end) giveUp("the journey took too long");
            // The name starts out empty, so the first pass already starts the clock for the scene
            // on show.
            if (game_.scene() != scene) std::tie(scene, sceneSince) = std::pair(game_.scene(), clocks().realNow());
            if (clocks().realNow() - sceneSince > kStillScene) giveUp("the scene never changes");
            step();
            collectProblems();
        }
    } catch (const Stuck& stuck) {
        journey_.stuck = stuck.what();
    }
    // A throw skips the call in the loop, so the problems of the last step are gathered here.
    collectProblems();
    return journey_;
}

void Playthrough::step() {
    const std::string scene = game_.scene();
    if (scene == "Title_v3") {
        atTitle();
    } else if (scene == "Opening") {
        press("SkipButton");
    } else if (scene == "Home") {
        atHome();
    } else if (scene == "Main") {
        inPlay();
    } else if (scene == "Ending") {
        watchEnding();
    } else {
        game_.seconds(0.1); // the logos, the loading scene
    }
}

void Playthrough::atTitle() {
    // The title is both the start and the end of the journey; only the staff roll tells the two
    // apart.
    if (journey_.reachedStaffRoll) {
        journey_.finished = true;
        return;
    }
    // The order matters when several show at once: an open popup is closed before the name or the
    // start is touched.
    const std::string_view seen = waitForAny({"NamePopPanel/CloseButton", "NameOkButton", "StartButton"});
    if (seen == "NameOkButton") {
        // The name is typed once; if the entry is still there on a later step, only its OK button
        // is pressed.
        if (!std::exchange(typedName_, true)) {
            press("NameField");
            game_.type(options_.name);
        }
        press("NameOkButton");
        // An accepted name leaves its popup open, and the next step closes it.
        waitForAny({"NamePopPanel/CloseButton", "NamePopPanelError/CloseButton"});
        if (sees("NamePopPanelError/CloseButton")) giveUp("the name was refused");
        return;
    }
    press(seen);
    // The start leads on to the name entry, the comic or home; it is not tapped twice on the way.
    if (seen == "StartButton" && !lookUntil([&] { return game_.scene() != "Title_v3" || sees("NameOkButton"); }, 10)) {
        giveUp("the start button leads nowhere");
    }
}

// Each look deals with the first thing that applies and then looks again, since closing a panel or
// moving the map may bring up something else. It ends when the stage is opened, the scene changes
// or 40 looks are used up.
void Playthrough::atHome() {
    const std::string stage = fmt::format("Stage{}", current_.stage);
    for (int look = 0; look < 40; ++look) {
        if (sees("LifeZeroPanel/RecoverButton")) {
            waitForLife();
        } else if (sees(stage)) {
            // Must come before openStage, which overwrites the balance that the last trip is
            // measured from.
            countCoins();
            openStage(stage);
            return;
        } else if (sees("CloseButton")) {
            // Whatever the home screen opened by itself; it may be closing already.
            game_.seconds(kGlance);
            (void)game_.press("CloseButton", 3);
        } else if (sees("TopArrow") || sees("BottomArrow")) {
            // The map shows one area; it steps towards the one that holds the stage.
            const bool behind = std::ranges::any_of(game_.buttons(), [&](const Driver::ButtonSeen& button) {
                // For a path ending in "/Stage12", skipping the six characters of "/Stage" leaves
                // 12. A name with no digits there gives 0, which is never above the current stage.
                const auto at = button.path.rfind("/Stage");
                if (at == std::string::npos) return false;
                const int shown = std::atoi(button.path.c_str() + at + 6);
                return shown > current_.stage && shown < Common::kEventStage;
            });
            // Higher stages lie towards the top: with stage 21 on show while looking for 12 it
            // goes down, and with only 1 to 10 on show it goes up, if there is an arrow for that.
            press(behind || !sees("TopArrow") ? "BottomArrow" : "TopArrow");
            game_.seconds(1);
        } else {
            game_.seconds(0.5);
        }
        if (game_.scene() != "Home") return;
    }
    giveUp(fmt::format("{} cannot be reached", stage));
}

void Playthrough::openStage(const std::string& stage) {
    press(stage);
    current_.coins = coins();
    press("PlayButton");
    const bool leaves =
        lookUntil([&] { return game_.scene() != "Home" || sees("AttentionSkillPanel/CloseButton"); }, 30);
    if (!leaves) giveUp("the play button leads nowhere");
    if (game_.scene() != "Home") {
        // Set only when home is really left. If the stage turns it away, the purchase that follows
        // is booked as spent and doesn't blur what the next play earns.
        leftWith_ = current_.coins;
        return;
    }
    press("AttentionSkillPanel/CloseButton");
    press("StagePanel/CloseButton");
    // The stage isn't reopened here: the next step finds home again and starts over, reading the
    // balance after the purchase.
    buySkill();
}

void Playthrough::buySkill() {
    const int before = coins();
    press("SkillShopButton");
    press(kCheapestSkill); // selects it
    press(kCheapestSkill); // asks
    press("ShopMcoinPop/YesButton");
    waitForAny({"ResultPanel/YesButton", "ResultPanel/CloseButton"});
    if (showsText(textOf("Shop/Pop/Not_Coin"))) giveUp("too few coins for a skill item");
    // The result offers to take the item along at once.
    press("ResultPanel/YesButton");
    // The balance is read again only after this pause; 500 before and 400 now add 100 to the coins
    // spent.
    game_.seconds(1);
    ++journey_.skillsBought;
    journey_.coinsSpent += before - coins();
}

void Playthrough::waitForLife() {
    const double from = clocks().realNow();
    // These 1260 seconds stay below kStillScene, so a life that never comes is reported as such
    // and not as a scene that never changes.
    if (!lookUntil([&] { return !sees("LifeZeroPanel/RecoverButton"); }, 2 * 600 + 60)) giveUp("no life came back");
    journey_.waitedForLives += clocks().realNow() - from;
}

void Playthrough::inPlay() {
    const auto isPlaying = [&] { return game_.play() && game_.play()->state == "GAME"; };
    if (!lookUntil([&] { return isPlaying() || game_.scene() != "Main"; }, 30)) giveUp("the play never begins");
    // The scene was left before play began; the next step deals with whatever is shown now.
    if (!isPlaying()) return;
    const int stage = game_.play()->stage;
    if (stage != current_.stage) giveUp(fmt::format("stage {} began in place of {}", stage, current_.stage));

    ++current_.tries;
    const double from = clocks().realNow();
    const bool cleared = FieldPlayer(game_, habitsFor(stage)).playStage(options_.tryLimit);
    current_.seconds += clocks().realNow() - from;
    // Still in play without a clear means that the try ran out of time, so there is no panel to
    // wait for.
    if (!cleared && isPlaying()) {
        leavePlay();
        return;
    }
    // A spill leads to the offer of a continue, unless the targets are met while it is being shown.
    std::vector<std::string_view> ways = waysOn();
    ways.insert(ways.begin(), "ContinuePanel/GiveUpButton");
    if (waitForAny(ways, 60) == ways.front()) {
        press(ways.front());
        ++current_.losses;
        // Waits until "Main" is gone; otherwise the next step would take the ending play for a new
        // one.
        waitForScene("Main");
    } else {
        afterClear();
    }
}

void Playthrough::afterClear() {
    current_.score = game_.play()->score;
    waitForAny(waysOn(), 60);
    // The coins count up with the score, and a promotion comes in place of them.
    game_.seconds(4);
    // Looks a second time because a promotion may have replaced the result's buttons during the
    // pause.
    const std::string_view way = waitForAny(waysOn());
    if (way.starts_with("RankUpPanel")) ++journey_.promotions;
    // No visit home follows the last stage to show what it earned.
    if (way.ends_with("EndingButton")) journey_.coinsEarned += std::atoi(textAt("Earned/Value").c_str());
    if (options_.onStage) options_.onStage(current_);
    journey_.stages.push_back(current_);
    // A fresh log, with tries, losses and seconds back at zero, for the next stage.
    current_ = {.stage = current_.stage + 1};
    press(way);
    // With lastStage 5, clearing stage 5 makes the current stage 6 and ends the journey here. When
    // lastStage is the last main stage, the end is left to the staff roll and the title.
    journey_.finished = current_.stage > options_.lastStage && options_.lastStage < Common::kLastMainStage;
    waitForScene("Main");
}

void Playthrough::leavePlay() {
    press("PauseButton");
    press("PausePanel/HomeButton");
    // The current stage stays the same, so its next try adds to the same log.
    ++current_.losses;
    waitForScene("Main");
}

void Playthrough::watchEnding() {
    // The stage number is past the last main stage only once that one has been cleared.
    journey_.reachedStaffRoll = current_.stage > Common::kLastMainStage;
    waitForScene("Ending", 600);
}

int Playthrough::coins() const {
    return std::stoi(textAt("Mcoin/Text"));
}

void Playthrough::countCoins() {
    // Emptying leftWith_ makes each trip count once: leaving with 300 and returning with 420 adds
    // 120, and further looks at home add nothing.
    if (leftWith_) journey_.coinsEarned += coins() - *std::exchange(leftWith_, std::nullopt);
}

std::string Playthrough::textAt(std::string_view name) const {
    for (const Driver::TextSeen& seen : game_.texts()) {
        if (Driver::pathNames(seen.path, name)) return seen.text;
    }
    return {};
}

bool Playthrough::showsText(std::string_view words) const {
    return std::ranges::any_of(game_.texts(), [&](const Driver::TextSeen& seen) { return seen.text == words; });
}

void Playthrough::press(std::string_view name, double timeLimit) {
    game_.seconds(kGlance);
    // A button that can't be pressed ends the journey; atHome calls the driver directly where a
    // miss is acceptable.
    if (!game_.press(name, timeLimit)) giveUp(fmt::format("no {}", name));
}

std::string_view Playthrough::waitForAny(const std::vector<std::string_view>& names, double timeLimit) {
    std::string_view found;
    const auto anyShows = [&] {
        const auto seen = std::ranges::find_if(names, [&](std::string_view name) { return sees(name); });
        // The result views the caller's text, not the list, so it stays valid after a temporary
        // list such as that of waysOn is gone.
        if (seen != names.end()) found = *seen;
        return seen != names.end();
    };
    if (!lookUntil(anyShows, timeLimit)) giveUp(fmt::format("none of {}", fmt::join(names, ", ")));
    return found;
}

bool Playthrough::lookUntil(const std::function<bool()>& condition, double timeLimit) {
    // The condition is tested before the clock, so one that already holds succeeds without any
    // wait.
    for (const double end = clocks().realNow() + timeLimit; !condition(); game_.seconds(kLookAgain)) {
        if (hasReached(clocks().realNow(), end)) return false;
    }
    return true;
}

void Playthrough::waitForScene(std::string_view left, double timeLimit) {
    if (!lookUntil([&] { return game_.scene() != left; }, timeLimit)) giveUp(fmt::format("{} is never left", left));
}

void Playthrough::giveUp(std::string_view what) const {
    std::vector<std::string> offered;
    for (const Driver::ButtonSeen& button : game_.buttons()) offered.push_back(button.path);
    throw Stuck(fmt::format("{} in {} at {:.0f} s (stage {}); it offers: {}", what, game_.scene(), clocks().realNow(),
                            current_.stage, offered.empty() ? "nothing" : fmt::format("{}", fmt::join(offered, ", "))));
}

void Playthrough::collectProblems() {
    // The prefix is the scene at the time of collecting, which may already be the one after the
    // scene where the problem arose.
    for (std::string& problem : takeProblems()) journey_.problems.push_back(game_.scene() + ": " + problem);
}

} // namespace morvex::bot
