#pragma once

#include "app/game.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <vector>

namespace morvex {

/// The day on which the runs that must repeat start, the monkey's, the bot's and the kill trial's: a seed replays the
/// same run only on the same calendar.
inline constexpr WallTime kReplayStart =
    std::chrono::sys_days(std::chrono::year(2027) / 4 / 15) + std::chrono::hours(3);

/// The whole game without a window, on a simulated clock, as fast as it goes. It plays through the same input path as a
/// finger. Its points are reference pixels from the top left.
class Driver {
public:
    struct TextSeen {
        std::string path;
        std::string text;
    };
    struct ButtonSeen {
        std::string path;
        std::string label;
        Vec2 at;
    };
    struct BlockSeen {
        int kind;
        /// 1 standard, 2 big, 3 rainbow, 5 bomb.
        int type;
        Vec2 at;
        bool landed;
    };
    struct Play {
        int stage;
        std::string state;
        int score;
        int combo;
        int erased;
        bool cleared;
    };

    explicit Driver(const GameOptions& options);

    void frames(int count);
    /// From now on `runner` runs each frame in place of a bare step, so that a benchmark can draw and time each one.
    void runFramesWith(std::function<void(Engine&)> runner) { runner_ = std::move(runner); }
    void seconds(double duration) { frames(static_cast<int>(std::lround(duration * kFramesPerSecond))); }
    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double timeLimit = 30);

    // Each of these runs one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void type(const std::string& text);

    void tap(Vec2 point);
    void swipe(Vec2 from, Vec2 to);
    /// Waits until a button of that name can be reached and taps it; false if none turns up in time.
    [[nodiscard]] bool press(std::string_view name, double timeLimit = 30);

    void shot(const std::filesystem::path& file);
    void shiftWallClock(double seconds);
    void failNextCalls(int count, int errorCode);
    void setOffline(bool offline);
    void quit() { game_.quit(); }

    std::string scene() const;
    std::vector<TextSeen> texts() const;
    /// The buttons and input fields that a touch would reach now.
    std::vector<ButtonSeen> buttons() const;
    /// The first of those that `name` names.
    std::optional<ButtonSeen> button(std::string_view name) const;
    std::vector<BlockSeen> blocks() const;
    /// Only in the scene "Main".
    std::optional<Play> play() const;
    /// The clips started since the last call.
    std::vector<std::string> takeSounds();

    /// Whether `name` is that of the object at `path`, perhaps after those of some ancestors:
    /// "OptionPanel/CloseButton".
    static bool pathNames(std::string_view path, std::string_view name);
    static Vec2 toScreen(Vec2 point) { return {point.x - kScreenSize.x / 2, kScreenSize.y / 2 - point.y}; }
    static Vec2 fromScreen(Vec2 point) { return {point.x + kScreenSize.x / 2, kScreenSize.y / 2 - point.y}; }

private:
    Game game_;
    std::function<void(Engine&)> runner_;
};

} // namespace morvex
