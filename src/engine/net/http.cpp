#include "engine/net/http.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <regex>

namespace morvex {
namespace {

using Clock = std::chrono::steady_clock;

// Connecting is the one step that can't be broken off, so this is also the longest that quitting may wait.
constexpr std::chrono::milliseconds kLongestConnect = std::chrono::seconds(3);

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

struct HttpTransfer::Connection {
    Connection(const WebAddress& address, HttpLimits allowed)
        : client(address.scheme + "://" + address.host + address.port), target(address.target), limits(allowed) {
        client.set_connection_timeout(std::min(limits.timeout, kLongestConnect));
        client.set_read_timeout(limits.timeout);
        client.set_write_timeout(limits.timeout);
        client.set_follow_location(true);
        client.set_url_encode(false);
    }

    HttpAnswer get() {
        const auto deadline = Clock::now() + limits.timeout;
        std::string body;
        const auto result = client.Get(target, [&](const char* data, std::size_t size) {
            body.append(data, size);
            return body.size() <= limits.maxBytes && Clock::now() < deadline && !abandoned;
        });
        if (body.size() > limits.maxBytes) return {.error = "the answer is too large"};
        if (!result && Clock::now() >= deadline) return {.error = "the request timed out"};
        if (!result) return {.error = "the connection failed: " + httplib::to_string(result.error())};
        if (result->status / 100 != 2) return {.error = fmt::format("HTTP status {}", result->status)};
        return {.body = std::move(body)};
    }

    httplib::Client client;
    std::string target;
    HttpLimits limits;
    std::atomic<bool> abandoned = false;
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
        connection_->client.stop();
}

bool HttpTransfer::finished() const {
    return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace morvex
