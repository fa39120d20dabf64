#pragma once

#include "engine/core/runtime.hpp"

#include <chrono>
#include <optional>

namespace morvex {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

using WallTime = std::chrono::system_clock::time_point;

/// Game time, real time and the calendar, in seconds. The first two move once a frame, by what the frame loop says has
/// passed, so a run without a window can go as fast as it likes.
class Clock {
public:
    /// Game time per real time: 0 in the pause menu, 0.2 in slow motion. It takes hold with the next frame.
    float timeScale = 1;

    float delta() const { return delta_; }
    double now() const { return now_; }
    float realDelta() const { return realDelta_; }
    double realNow() const { return realNow_; }
    std::int64_t frame() const { return frame_; }

    /// The computer's date and time, unless simulated.
    WallTime wallNow() const;
    /// From here on the wall clock reads `start` plus the real time that the frames bring.
    void simulateWall(WallTime start);

    void advance(double realSeconds);

private:
    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    std::int64_t frame_ = 0;
    std::optional<WallTime> simulatedOrigin_;
};

inline Clock& clocks() {
    return runWide<Clock>();
}

/// Whether `now` has come to `due`, allowing for rounding: six frames make 0.1 s.
constexpr bool hasReached(double now, double due) {
    return now + 1e-5 >= due;
}

} // namespace morvex
