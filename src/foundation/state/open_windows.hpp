#pragma once

#include "engine/core/ref.hpp"

#include <vector>

namespace morvex {

/// The windows that are open over the current screen.
class OpenWindows {
public:
    /// Counts a window, named by its controller or its object, until it is closed or destroyed. False if it was open.
    bool WindowOpen(const Referable& window);
    /// False if it was not open.
    bool WindowClose(const Referable& window);
    bool isWindowOpen(const Referable& window) const;
    /// The stage map takes swipes only while this is 0.
    int OpenWindowNum() const;

private:
    std::vector<Ref<const Referable>> openWindows_;
};

} // namespace morvex
