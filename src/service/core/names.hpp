#pragma once

#include <string_view>

namespace morvex::service {

/// Whether a display name shows as itself, on one line, for every player who sees it: it holds no control, format
/// character or line or paragraph separator, and something more than spaces, fillers, marks and characters that no
/// font of ours draws. Of valid UTF-8, which the JSON parser has made sure of.
bool isShowableName(std::string_view name);

} // namespace morvex::service
