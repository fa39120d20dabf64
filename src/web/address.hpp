#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvex {

/// An http or https address, cut into its parts.
struct WebAddress {
    /// Nothing for another scheme, a user name before the host, or a blank or control character anywhere.
    static std::optional<WebAddress> parse(std::string_view text);

    bool isLoopback() const;

    std::string scheme;
    std::string host;   ///< In lower case; an IPv6 address keeps its brackets.
    std::string port;   ///< With its colon, or empty.
    std::string target; ///< Path and query.
};

} // namespace morvex
