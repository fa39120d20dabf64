#pragma once

#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"
#include "engine/time/clock.hpp"

#include <filesystem>

namespace morvex {

struct EngineOptions {
    /// The player's folder; by default the one in the XDG data home.
    std::filesystem::path profile;
    std::uint64_t seed = 1;
    /// With a window and sound. Without, the same scenes run silent and draw on request.
    bool devices = false;
    /// Simulates the calendar from this moment on.
    std::optional<WallTime> wallStart;
};

/// Signals of the frame loop, for what lives outside the scenes.
struct FrameEvents {
    /// Where answers from other threads are delivered: after the input, before the first runs.
    Signal<> onAnswers;
};

/// One run of the engine: it sets up the devices, runs frames in their fixed order, and takes everything down again.
/// What cannot be set up raises an error whose text is one line for the user.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// All of a frame but the drawing.
    void step(double realSeconds = kFrameSeconds);

private:
    Runtime runtime_;
};

} // namespace morvex
