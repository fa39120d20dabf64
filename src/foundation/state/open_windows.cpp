/*
 * Keeps the list of open windows as references that do not keep a window alive, so every question
 * must allow for emptied ones.
 */
#include "foundation/state/open_windows.hpp"

#include <algorithm>

namespace morvex {

bool OpenWindows::WindowOpen(const Referable& window) {
    if (isWindowOpen(window)) return false;
    std::erase_if(openWindows_, [](const auto& open) { return !open; });
    openWindows_.emplace_back(window);
    return true;
}

bool OpenWindows::WindowClose(const Referable& window) {
    // Closing a window that is not listed changes nothing and gives false.
    return std::erase(openWindows_, Ref<const Referable>(window)) > 0;
}

bool OpenWindows::isWindowOpen(const Referable& window) const {
    return std::ranges::any_of(openWindows_, [&](const auto& open) { return open.get() == &window; });
}

// Counts live references, as the list's size may include destroyed windows.
int OpenWindows::OpenWindowNum() const {
    return static_cast<int>(std::ranges::count_if(openWindows_, [](const auto& open) { return bool(open); }));
}

} // namespace morvex
