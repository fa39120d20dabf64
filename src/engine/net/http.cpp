#include "engine/net/http.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <variant>

namespace morvex {
namespace {

using Clock = std::chrono::steady_clock;

// Connecting is the one step that can't be broken off, so this is also the longest that quitting may wait.
constexpr std::chrono::milliseconds kLongestConnect = std::chrono::seconds(3);
constexpr int kMostRedirects = 5;

} // namespace

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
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
        const auto deadline = Clock::now() + limits.timeout;
        WebAddress address = first;
        for (int redirects = 0; redirects <= kMostRedirects && !abandoned; ++redirects) {
            auto step = fetch(address, deadline);
            if (auto* answer = std::get_if<HttpAnswer>(&step)) return std::move(*answer);
            address = std::get<WebAddress>(std::move(step));
        }
        return {.error = abandoned ? "broken off" : "too many redirects"};
    }

    /// The answer, or where a redirect leads.
    std::variant<HttpAnswer, WebAddress> fetch(const WebAddress& address, Clock::time_point deadline) {
        std::string body;
        const auto result = open(address).Get(address.target, [&](const char* data, std::size_t size) {
            body.append(data, size);
            return body.size() <= limits.maxBytes && Clock::now() < deadline && !abandoned;
        });
        if (body.size() > limits.maxBytes) return HttpAnswer{.error = "the answer is too large"};
        if (!result && Clock::now() >= deadline) return HttpAnswer{.error = "the request timed out"};
        if (!result) return HttpAnswer{.error = "the connection failed: " + httplib::to_string(result.error())};
        if (result->status / 100 == 3 && result->has_header("Location")) {
            if (auto next = redirected(address, result->get_header_value("Location"))) return std::move(*next);
            return HttpAnswer{.error = "a redirect that leads where the request may not go"};
        }
        if (result->status / 100 != 2) return HttpAnswer{.error = fmt::format("HTTP status {}", result->status)};
        return HttpAnswer{.body = std::move(body)};
    }

    std::optional<WebAddress> redirected(const WebAddress& from, const std::string& location) const {
        const std::string origin = from.scheme + "://" + from.host + from.port;
        const auto to = WebAddress::parse(location.starts_with("//")  ? from.scheme + ':' + location
                                          : location.starts_with('/') ? origin + location
                                                                      : location);
        if (!to || !mayReach(*to) || (from.scheme == "https" && to->scheme != "https")) return std::nullopt;
        return to;
    }

    bool mayReach(const WebAddress& address) const { return !limits.onlyThisMachine || address.isLoopback(); }

    httplib::Client& open(const WebAddress& address) {
        auto next = std::make_unique<httplib::Client>(address.scheme + "://" + address.host + address.port);
        next->set_connection_timeout(std::min(limits.timeout, kLongestConnect));
        next->set_read_timeout(limits.timeout);
        next->set_write_timeout(limits.timeout);
        next->set_url_encode(false);
        const std::scoped_lock lock(clientMutex);
        client = std::move(next);
        return *client;
    }

    void stop() {
        const std::scoped_lock lock(clientMutex);
        if (client) client->stop();
    }

    WebAddress first;
    HttpLimits limits;
    std::atomic<bool> abandoned = false;
    std::mutex clientMutex;
    /// Of the present step. Only its own thread replaces it.
    std::unique_ptr<httplib::Client> client;
};

HttpTransfer::HttpTransfer(std::string_view address, HttpLimits limits) {
    if (const auto parsed = WebAddress::parse(address)) connection_ = std::make_unique<Connection>(*parsed, limits);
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
    if (!connection_) return;
    connection_->abandoned = true;
    // Stopping does nothing until the thread has its socket, so it is repeated.
    while (answer_.valid() && answer_.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        connection_->stop();
}

bool HttpTransfer::finished() const {
    return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace morvex
