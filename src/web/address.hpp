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
    /// The address that `reference` names when read from this one, as RFC 3986 (5.2) resolves it: relative paths are
    /// merged, dot segments removed, and a reference of a query or a fragment alone keeps this path. The result is
    /// not checked: it may not even be an http or https address.
    std::string resolve(std::string_view reference) const;

    std::string scheme;
    std::string host;   ///< In lower case; an IPv6 address keeps its brackets.
    std::string port;   ///< With its colon, or empty.
    std::string target; ///< Path and query.
};

} // namespace morvex
