#pragma once

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"

#include <optional>
#include <string>

namespace morvex {

enum class Key { Backspace, Enter };

/// Typing, for the input field that has the focus. The window or the driver emits these as they come.
struct Keyboard {
    /// Finished text, in UTF-8.
    Signal<const std::string&> onText;
    /// What the input method is still composing; empty when it is done.
    Signal<const std::string&> onComposition;
    Signal<Key> onKey;
    /// Where on the screen a field waits for typing. The window opens the input method only then, beside it.
    std::optional<Rect> typingArea;
};

inline Keyboard& keyboard() {
    return runWide<Keyboard>();
}

} // namespace morvex
