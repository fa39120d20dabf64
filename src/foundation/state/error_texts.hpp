#pragma once

#include <string>
#include <string_view>

namespace morvex {

struct ErrorTexts {
    /// What to show the player for the name of a service error: a Japanese text for a few, else the name itself.
    /// `aboutName`: the refused call was to set the player's name.
    static std::string ErrorCodeCheck(std::string_view errorName, bool aboutName = false);
};

} // namespace morvex
