#include "service/core/callers.hpp"

#include <arpa/inet.h>

#include <algorithm>

namespace morvex::service {

std::string callerOf(const std::string& address) {
    in6_addr bytes{};
    // The scope of a link-local address names the interface that heard it, not the caller.
    if (::inet_pton(AF_INET6, address.substr(0, address.find('%')).c_str(), &bytes) != 1) return address;
    char text[INET6_ADDRSTRLEN];
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return ::inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    return std::string(::inet_ntop(AF_INET6, &bytes, text, sizeof text)) + "/64";
}

} // namespace morvex::service
