#include "engine/time/clock.hpp"

#include <algorithm>

namespace morvex {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestStep = 0.1;

WallTime::duration wallDuration(double seconds) {
    return std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

WallTime Clock::wallNow() const {
    return simulatedOrigin_ ? *simulatedOrigin_ + wallDuration(realNow_) : std::chrono::system_clock::now();
}

void Clock::simulateWall(WallTime start) {
    simulatedOrigin_ = start - wallDuration(realNow_);
}

void Clock::advance(double realSeconds) {
    const double step = std::min(realSeconds, kLongestStep);
    realDelta_ = static_cast<float>(step);
    realNow_ += realSeconds;
    delta_ = static_cast<float>(step * timeScale);
    now_ += step * timeScale;
    ++frame_;
}

} // namespace morvex
