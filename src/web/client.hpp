#pragma once

#include "web/address.hpp"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace morvex {

struct WebRequest {
    enum class Method { Get, Post };

    const WebAddress& address; ///< Its target is sent as it stands.
    Method method = Method::Get;
    std::string_view contentType; ///< Of the body, which a POST sends with its length.
    std::string_view body;
};

struct WebLimits {
    /// All that is read for the answer: its status line and headers, the chunks' sizes and extensions, the trailers
    /// and the body.
    std::size_t maxBytes;
    /// For the whole exchange: connecting, the TLS handshake, writing and reading.
    std::chrono::steady_clock::time_point deadline;
    /// The longest wait for the server to take the connection, within the deadline.
    std::chrono::milliseconds connectTime;
};

struct WebReply {
    bool ok() const { return error.empty(); }

    std::string error; ///< Why there is no answer: the connection, a limit, the deadline, or being stopped.
    int status = 0;
    std::string location; ///< Where a redirect leads.
    std::string body;
};

/// Speaks HTTP/1.1 to one server after another, one exchange at a time on a connection of its own. An https server
/// must show a certificate for its host that the system trusts, or the file that SSL_CERT_FILE names.
/// Whatever a server sends or withholds, an exchange reads no more than its limit and ends by its deadline.
class WebClient {
public:
    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    /// Waits for the end of another thread's exchange first.
    WebReply exchange(const WebRequest& request, const WebLimits& limits);
    /// From any thread: breaks off the exchange under way at once, and every later one.
    void stop();

private:
    struct Session;

    std::unique_ptr<Session> session_;
};

} // namespace morvex
