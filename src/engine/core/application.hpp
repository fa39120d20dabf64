#pragma once

#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"

#include <utility>

namespace morvex {

/// The program as the desktop sees it: in front, put aside, or told to close.
class Application {
public:
    /// True on losing the focus, being minimised and quitting; false on coming back.
    Signal<bool> onPause;
    /// The last chance to save. The game runs a few more frames while requests that this queues are under way.
    Signal<> onQuit;

    void setPaused(bool paused) {
        if (std::exchange(paused_, paused) != paused) onPause.emit(paused);
    }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool paused_ = false;
    bool quitRequested_ = false;
};

inline Application& application() {
    return runWide<Application>();
}

} // namespace morvex
