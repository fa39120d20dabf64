#pragma once

#include <string_view>

namespace morvex::service {

/// Whether a display name shows as itself, on one line, for every player who sees it: it holds no unseen character and
/// no line or paragraph separator, and not only blanks. Of valid UTF-8, which the JSON parser has made sure of.
bool isShowableName(std::string_view name);

} // namespace morvex::service
