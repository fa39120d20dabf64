/*
 * Fetches one page over HTTP on a thread started by std::async, and percent-encodes text for
 * addresses. The constructor parses the address and starts the thread, which works on the
 * Connection that the transfer owns. There get() calls fetch() once for each address, until that
 * yields an answer instead of a further address. Failures, caught exceptions included, end up as
 * text in HttpAnswer::error. The Connection has to outlive the thread, so the destructor stops the
 * client and waits.
 */
#include "engine/net/http.hpp"

#include "web/client.hpp"

#include <fmt/format.h>

#include <variant>

namespace morvex {
namespace {

using Clock = std::chrono::steady_clock;

// A server that takes longer to accept a connection is taken for one that is away.
constexpr std::chrono::milliseconds kLongestConnect = std::chrono::seconds(3);
constexpr int kMostRedirects = 5;

} // namespace

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Plain char may be negative, which std::isalnum does not accept and which would print
        // with a sign. UTF-8 "é" is the bytes C3 A9 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

/// The steps of one GET, from its address through each redirect. A redirect is taken only where the request itself
/// could have gone, and never from https down to http.
struct HttpTransfer::Connection {
    Connection(WebAddress address, HttpLimits allowed) : first(std::move(address)), limits(allowed) {}

    HttpAnswer get() {
        if (!mayReach(first)) return {.error = "the network is unreachable"};
        // Set once, so the redirects share one deadline: if the first exchange takes 4 s of 10, 6
        // s remain for the rest.
        const WebLimits each{.maxBytes = limits.maxBytes,
                             .deadline = Clock::now() + limits.timeout,
                             .connectTime = std::min(limits.timeout, kLongestConnect)};
        WebAddress address = first;
        // Counts from 0, so at most six requests go out: the first and five redirects.
        for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
            auto step = fetch(address, each);
            if (auto* answer = std::get_if<HttpAnswer>(&step)) return std::move(*answer);
            address = std::get<WebAddress>(std::move(step));
        }
        return {.error = "too many redirects"};
    }

    /// The answer, or where a redirect leads.
    std::variant<HttpAnswer, WebAddress> fetch(const WebAddress& address, const WebLimits& each) {
        WebReply reply = web.exchange({.address = address}, each);
        if (!reply.ok()) return HttpAnswer{.error = std::move(reply.error)};
        // A 3xx reply without a location falls through and is reported by its status.
        if (reply.status / 100 == 3 && !reply.location.empty()) {
            if (auto next = redirected(address, reply.location)) return std::move(*next);
            return HttpAnswer{.error = "a redirect that leads where the request may not go"};
        }
        if (reply.status / 100 != 2) return HttpAnswer{.error = fmt::format("HTTP status {}", reply.status)};
        return HttpAnswer{.body = std::move(reply.body)};
    }

    std::optional<WebAddress> redirected(const WebAddress& from, const std::string& location) const {
        // A location may be relative, so it is resolved against the address that sent it.
        const auto to = WebAddress::parse(from.resolve(location));
        if (!to || !mayReach(*to) || (from.scheme == "https" && to->scheme != "https")) return std::nullopt;
        return to;
    }

    bool mayReach(const WebAddress& address) const { return !limits.onlyThisMachine || address.isLoopback(); }

    WebAddress first;
    HttpLimits limits;
    WebClient web;
};

HttpTransfer::HttpTransfer(std::string_view address, HttpLimits limits) {
    if (const auto parsed = WebAddress::parse(address)) connection_ = std::make_unique<Connection>(*parsed, limits);
    // A bad address takes this way too, so finished() and take() work as usual. Without
    // std::launch::async the call could be deferred, and finished() would never turn true.
    answer_ = std::async(std::launch::async, [connection = connection_.get()]() -> HttpAnswer {
        if (!connection) return {.error = "not an http or https address"};
        try {
            return connection->get();
        } catch (const std::exception& error) {
            return {.error = error.what()};
        }
    });
}

HttpTransfer::~HttpTransfer() {
    // Stopping comes first, or the wait could last until the deadline. After take() the future is
    // no longer valid and must not be waited on.
    if (connection_) connection_->web.stop();
    if (answer_.valid()) answer_.wait();
}

bool HttpTransfer::finished() const {
    return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace morvex
