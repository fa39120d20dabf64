#include "monkey/monkey.hpp"

#include "app/driver.hpp"
#include "bot/field_player.hpp"
#include "engine/core/problems.hpp"
#include "engine/input/keyboard.hpp"
#include "foundation/transitions/fade_controller.hpp"

#include <fmt/format.h>

#include <random>

namespace morvex::monkey {
namespace {

// No screen without a way on: no screen goes without a button for longer than this, and from any moment, pressing the
// buttons below in this order of preference reaches Home or the title within this much game time.
constexpr double kLongestWithoutButtons = 30;
constexpr double kWalkSeconds = 120;
constexpr std::array kWayOn = {"GiveUpButton", "CloseButton", "CancelButton", "BackButton",
                               "ReturnButton", "SkipButton",  "HomeButton",   "TopButton",
                               "OkButton",     "YesButton",   "RetryButton",  "PauseButton"};

constexpr int kServiceUnavailable = 1123;
// What the service answers when things go wrong, and one code that it never sends.
constexpr std::array kFailures = {1000, 1058, 1059, 1123, 1277, 1322, 2000, 2001, 2002, 2003, 2004, 2100,
                                  2101, 2105, 2106, 2107, 2200, 2201, 2301, 2302, 2303, 2305, 2400, 9999};
// Names made of these: kana, half-width kana, letters, an emoji, markup, format strings, quotes, a cut-off character.
constexpr std::array kPieces = {"は", "な", "こ",  "ア",       "ｶ",   "A",  "z",  "7", "😀",  "漢",      "ー",
                                "～", " ",  "<b>", "<sprite>", "{0}", "%s", "\\", "'", "\"", "\xe3\x81"};
constexpr std::array kKana = {"や", "ま", "だ", "は", "な", "こ", "ー", "ン"};
// Moves of the calendar, in seconds: small slips, an hour, days, a month, and backwards.
constexpr std::array kClockJumps = {5.0,      -5.0,      90.0,         -90.0,         3'600.0,       -3'600.0,
                                    86'400.0, -86'400.0, 3 * 86'400.0, 31 * 86'400.0, -40 * 86'400.0};

class Monkey {
public:
    explicit Monkey(const Trial& trial) : trial_(trial), random_(trial.seed) {}

    Outcome run() {
        launch();
        while (outcome_.frames < trial_.frames) {
            ++outcome_.steps;
            attempt([&] { act(); });
            attempt([&] { look(); });
        }
        attempt([&] { game_->quit(); });
        count();
        recordProblems();
        game_.reset();
        return std::move(outcome_);
    }

private:
    using Action = void (Monkey::*)();
    struct Choice {
        double weight;
        const char* name;
        Action action;
    };

    void act() {
        // A stage takes minutes of moves to end, while a single press of pause may leave it: the field gets most of
        // the monkey's moves, and now and then none, so that stages are lost as well as cleared.
        const bool playing = game_->play().has_value();
        const std::array choices = {
            Choice{40, "press", &Monkey::pressOffered},
            Choice{playing ? 200.0 : 0, "play", &Monkey::playField},
            Choice{playing ? 4.0 : 0, "look on", &Monkey::lookOn},
            Choice{8, "tap", &Monkey::tapAnywhere},
            Choice{8, "drag", &Monkey::drag},
            Choice{5, "double tap", &Monkey::doubleTap},
            Choice{8, "wait", &Monkey::wait},
            Choice{2, "type", &Monkey::typeText},
            Choice{2, "fail", &Monkey::failCalls},
            Choice{1, "offline", &Monkey::goOffline},
            Choice{1.5, "clock", &Monkey::jumpClock},
            Choice{0.4, "walk out", &Monkey::walkOut},
            Choice{0.3, "restart", &Monkey::restart},
            Choice{0.2, "crash", &Monkey::crash},
        };
        double total = 0;
        for (const Choice& choice : choices) total += choice.weight;
        double roll = unit() * total;
        for (const Choice& choice : choices) {
            if ((roll -= choice.weight) >= 0) continue;
            if (trial_.trace)
                fmt::print(stderr, "seed {} step {} frame {} in {}: {}; it offers {}\n", trial_.seed, outcome_.steps,
                           clocks().frame(), scene_, choice.name, offered());
            (this->*choice.action)();
            return;
        }
    }

    // The actions.

    void pressOffered() {
        const auto buttons = game_->buttons();
        if (buttons.empty()) return wait();
        const auto& button = buttons[below(buttons.size())];
        game_->tap(button.at);
        if (button.path.find("Field") != std::string::npos && unit() < 0.7) typeText();
    }

    void playField() { bot::FieldPlayer(*game_).step(); }

    /// Leaves the field alone for a while, watching each second as after every step.
    void lookOn() {
        for (int second = 0, seconds = 10 + below(50); second < seconds; ++second) {
            game_->seconds(1);
            look();
        }
    }

    void tapAnywhere() { game_->tap(anywhere()); }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = unit() < 0.5 ? anywhere() : from + Vec2{between(-100, 100), between(-100, 100)};
        if (unit() < 0.5) return game_->swipe(from, to);
        game_->down(from);
        for (int move = 0, moves = 1 + below(30); move < moves; ++move) {
            game_->move(lerp(from, to, static_cast<float>(move + 1) / static_cast<float>(moves)));
            game_->frames(below(10));
        }
        game_->up();
    }

    void doubleTap() {
        const auto buttons = game_->buttons();
        const Vec2 point = buttons.empty() || unit() < 0.2 ? anywhere() : buttons[below(buttons.size())].at;
        game_->tap(point);
        game_->frames(below(5));
        game_->tap(point);
    }

    void wait() { game_->frames(1 + below(180)); }

    /// Either anything, or, half of the time, a fresh name that the title would take.
    void typeText() {
        std::string text;
        if (unit() < 0.5) {
            for (int piece = 0, pieces = 1 + below(12); piece < pieces; ++piece) text += kPieces[below(kPieces.size())];
            return game_->type(text);
        }
        for (int key = 0; key < 12; ++key) press(Key::Backspace);
        for (int kana = 0, length = 3 + below(6); kana < length; ++kana) text += kKana[below(kKana.size())];
        game_->type(text);
        if (unit() < 0.3) press(Key::Enter);
    }

    void press(Key key) {
        keyboard().onKey.emit(key);
        game_->frames(1);
    }

    void failCalls() { game_->failNextCalls(1 + below(4), kFailures[below(kFailures.size())]); }

    void goOffline() {
        game_->setOffline(true);
        offlineUntil_ = outcome_.frames + 60 + below(60 * 60);
    }

    void jumpClock() { game_->shiftWallClock(kClockJumps[below(kClockJumps.size())] * (0.5 + unit())); }

    void restart() {
        game_->quit();
        relaunch();
    }

    void crash() { relaunch(); }

    /// Leaves the network and the service alone and presses the ways on until Home or the title is reached.
    void walkOut() {
        ++outcome_.walks;
        endOffline();
        game_->failNextCalls(0, kServiceUnavailable);
        const std::string from = game_->scene();
        for (const std::int64_t start = clocks().frame(); clocks().frame() - start < kWalkSeconds * kFramesPerSecond;) {
            if (hasArrived()) return;
            const auto way = wayOn();
            if (!way) {
                game_->frames(kFramesPerSecond / 2);
                continue;
            }
            game_->tap(way->at);
            game_->frames(kFramesPerSecond / 4);
        }
        record(fmt::format("no way on from {} within {} s; it offers {}", from, kWalkSeconds, offered()));
        if (trial_.trace) game_->shot(trial_.profile / fmt::format("stuck-{}.png", outcome_.steps));
        relaunch();
    }

    // Watching.

    void look() {
        count();
        if (const std::string now = game_->scene(); now != scene_) {
            scene_ = now;
            outcome_.route.push_back(now);
            outcome_.scenes.insert(now);
        }
        recordProblems();
        if (offlineUntil_ && outcome_.frames >= *offlineUntil_) endOffline();
        if (!game_->buttons().empty()) {
            bareSince_.reset();
        } else if (!bareSince_) {
            bareSince_ = outcome_.frames;
        } else if (outcome_.frames - *bareSince_ > kLongestWithoutButtons * kFramesPerSecond) {
            record(fmt::format("no button for {} s", kLongestWithoutButtons));
            bareSince_.reset();
            walkOut();
        }
    }

    bool hasArrived() const {
        const std::string scene = game_->scene();
        return (scene == "Home" || scene == "Title_v3") && !FadeController::Instance()->isChanging() &&
               !game_->buttons().empty();
    }

    std::optional<Driver::ButtonSeen> wayOn() const {
        for (const char* name : kWayOn) {
            if (auto button = game_->button(name)) return button;
        }
        return std::nullopt;
    }

    std::string offered() const {
        std::string list;
        for (const auto& button : game_->buttons()) list += (list.empty() ? "" : ", ") + button.path;
        return list.empty() ? "nothing" : list;
    }

    void recordProblems() {
        for (std::string& problem : takeProblems()) record("problem: " + problem);
    }

    void record(std::string what) {
        const auto seen = [&](const Finding& finding) { return finding.what == what; };
        if (std::ranges::any_of(outcome_.findings, seen)) return;
        outcome_.findings.push_back({trial_.seed, outcome_.steps, scene_, std::move(what)});
    }

    /// An error that escapes the game is a finding; the game is then started anew, as after a crash.
    template <class Step>
    void attempt(Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            record(fmt::format("escaped: {}", error.what()));
            relaunch();
        }
    }

    // Launches.

    void launch() {
        GameOptions options{.engine = {.profile = trial_.profile,
                                       .seed = trial_.seed * 1000 + static_cast<std::uint64_t>(outcome_.launches),
                                       .wallStart = wall_}};
        game_.emplace(options);
        ++outcome_.launches;
        lastFrame_ = clocks().frame();
        offlineUntil_.reset();
        bareSince_.reset();
    }

    /// Starts the game again on the same profile, without closing it first.
    void relaunch() {
        count();
        recordProblems();
        wall_ = clocks().wallNow();
        game_.reset();
        launch();
    }

    void count() {
        outcome_.frames += clocks().frame() - lastFrame_;
        lastFrame_ = clocks().frame();
    }

    void endOffline() {
        game_->setOffline(false);
        offlineUntil_.reset();
    }

    // Chance, from the monkey's own generator, so that the game's draws and the monkey's keep apart.

    double unit() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    float between(float lowest, float highest) { return lowest + static_cast<float>(unit()) * (highest - lowest); }
    Vec2 anywhere() { return {between(0, kScreenSize.x), between(0, kScreenSize.y)}; }

    const Trial& trial_;
    std::mt19937_64 random_;
    std::optional<Driver> game_;
    Outcome outcome_;
    WallTime wall_ = kReplayStart;
    std::int64_t lastFrame_ = 0;
    std::string scene_;
    std::optional<long> offlineUntil_;
    std::optional<long> bareSince_;
};

} // namespace

Outcome run(const Trial& trial) {
    return Monkey(trial).run();
}

std::string describe(const Finding& finding) {
    return fmt::format("seed {} step {} in {}: {}", finding.seed, finding.step, finding.scene, finding.what);
}

} // namespace morvex::monkey
