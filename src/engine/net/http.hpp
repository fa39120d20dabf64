#pragma once

#include <chrono>
#include <future>
#include <memory>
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

/// Percent-encodes all but letters, digits and "-._~", so that any text can stand as a value in an address.
std::string escapeUrl(std::string_view text);

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t maxBytes = 16 << 20;
    /// Lets neither the address nor a redirect lead to another machine: such a request finds the network unreachable.
    bool onlyThisMachine = false;
};

struct HttpAnswer {
    bool ok() const { return error.empty(); }

    std::string body;
    std::string error; ///< Why there is no body: a bad address, the connection, a limit, or a status outside 2xx.
};

/// One GET, running on a thread of its own from construction. It checks certificates, and follows a few redirects, but
/// none from https to http.
/// Destroying it breaks the transfer off.
class HttpTransfer {
public:
    explicit HttpTransfer(std::string_view address, HttpLimits limits = {});
    ~HttpTransfer();

    bool finished() const;
    /// Waits for the end if need be. The answer can be taken once.
    HttpAnswer take() { return answer_.get(); }

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    std::future<HttpAnswer> answer_;
};

} // namespace morvex
