#include "screens/title/title_data.hpp"

#include <algorithm>
#include <sstream>
#include <utility>

namespace morvex {
namespace {

constexpr std::string_view kDigits = "0123456789";

void dropUpTo(std::string_view& text, std::size_t position) {
    text.remove_prefix(std::min(position, text.size()));
}

/// Takes the next number off the text, as a pair that sorts as the number does, however long it is.
std::pair<std::size_t, std::string_view> takeNumber(std::string_view& text) {
    dropUpTo(text, text.find_first_of(kDigits));
    dropUpTo(text, text.find_first_not_of('0'));
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return {digits.size(), digits};
}

} // namespace

bool meansMaintenance(std::string_view value) {
    std::istringstream text{std::string(value)};
    int number = 0;
    char more = 0;
    return text >> number && !(text >> more) && number != 0;
}

bool isNewerVersion(std::string_view version, std::string_view than) {
    while (!version.empty()) {
        const auto left = takeNumber(version), right = takeNumber(than);
        if (left != right) return left > right;
    }
    return false;
}

} // namespace morvex
