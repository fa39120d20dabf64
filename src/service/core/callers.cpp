#include "service/core/callers.hpp"

#include <arpa/inet.h>

#include <algorithm>

namespace morvex::service {
namespace {

std::string textOf(in6_addr bytes, int bits) {
    std::fill(std::begin(bytes.s6_addr) + bits / 8, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN];
    return std::string(::inet_ntop(AF_INET6, &bytes, text, sizeof text)) + "/" + std::to_string(bits);
}

} // namespace

std::string callerOf(const std::string& address) {
    in6_addr bytes{};
    // The scope of a link-local address names the interface that heard it, not the caller.
    if (::inet_pton(AF_INET6, address.substr(0, address.find('%')).c_str(), &bytes) != 1) return address;
    char text[INET6_ADDRSTRLEN];
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return ::inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    // A 6to4 address gives its IPv4 host the whole /48 behind the prefix 2002::/16.
    if (bytes.s6_addr[0] == 0x20 && bytes.s6_addr[1] == 0x02)
        return ::inet_ntop(AF_INET, &bytes.s6_addr[2], text, sizeof text);
    return textOf(bytes, 64);
}

std::vector<CallerKey> keysOf(const std::string& caller, const PrefixShares& shares) {
    if (caller.empty()) return {};
    std::vector<CallerKey> keys{{caller, 1}};
    in6_addr bytes{};
    if (caller.ends_with("/64") && ::inet_pton(AF_INET6, caller.substr(0, caller.size() - 3).c_str(), &bytes) == 1) {
        keys.push_back({textOf(bytes, 56), shares.slash56});
        keys.push_back({textOf(bytes, 48), shares.slash48});
    }
    return keys;
}

} // namespace morvex::service
