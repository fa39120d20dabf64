#pragma once

#include <string_view>

namespace morvex {

/// Whether the title data's "Maintenance" is a decimal number other than 0.
bool meansMaintenance(std::string_view value);

/// Compares the numbers in two version texts one by one; a missing number counts as 0.
bool isNewerVersion(std::string_view version, std::string_view than);

} // namespace morvex
