#pragma once

#include "web/address.hpp"

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace morvex {

/// Percent-encodes all but letters, digits and "-._~", so that any text can stand as a value in an address.
std::string escapeUrl(std::string_view text);

struct HttpLimits {
    /// For the whole transfer, redirects and all: connecting, the TLS handshakes, writing and reading.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// All that is read for one answer: its head, the chunks' framing and the body.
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
