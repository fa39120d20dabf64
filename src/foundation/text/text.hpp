#pragma once

#include <string>
#include <string_view>

namespace morvex {

/// The Japanese text under a key of the text table. A key without a row is reported and gives an empty text.
const std::string& textOf(std::string_view key);

/// The same, with "{0}" replaced by the value.
std::string textOf(std::string_view key, std::string_view value);

/// The text with each "{0}" replaced by the value. Other braces stay as they are: the tables are not format strings.
std::string fillIn(std::string text, std::string_view value);

} // namespace morvex
