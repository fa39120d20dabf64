#include "web/address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace morvex {
namespace {

std::string lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
    text = text.substr(0, text.find('#'));
    const std::size_t pathStart = std::min(text.find_first_of("/?", text.find("://") + 3), text.size());

    static const std::regex kOrigin(R"((https?)://([a-z0-9.-]+|\[[0-9a-f:]+\])(:[0-9]{1,5})?)");
    constexpr std::size_t kLongestOrigin = 300;
    const std::string origin = lowered(std::string(text.substr(0, pathStart)));
    std::smatch parts;
    if (origin.size() > kLongestOrigin || !std::regex_match(origin, parts, kOrigin)) return std::nullopt;

    const std::string target(text.substr(pathStart));
    return WebAddress{parts[1], parts[2], parts[3], target.starts_with('/') ? target : '/' + target};
}

bool WebAddress::isLoopback() const {
    in_addr number{};
    if (::inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace morvex
