#include "web/client.hpp"

#include "web/names.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace morvex {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Error = boost::system::error_code;
using Clock = std::chrono::steady_clock;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

// The most that the status line and the headers may take. It is also the most that is held unparsed, so a longer line
// of any kind, a chunk's extension or a trailer too, fails the answer as too large.
constexpr std::size_t kMostHeadBytes = 64 << 10;

/// Why an exchange ends without an answer.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void check(const Error& error) {
    if (!error) return;
    if (error == beast::error::timeout) throw Failure("the request timed out");
    if (error == http::error::buffer_overflow || error == http::error::header_limit || error == http::error::body_limit)
        throw Failure("the answer is too large");
    throw Failure("the connection failed: " + error.message());
}

/// What an operation ended with.
struct Outcome {
    Error error;
    std::size_t bytes = 0;
    bool done = false;
};

/// The completion handler of any of the operations here, which notes how it ended.
class Note {
public:
    explicit Note(Outcome& outcome) : outcome_(&outcome) {}

    void operator()(const Error& error, std::size_t bytes = 0) const { *outcome_ = {error, bytes, true}; }
    void operator()(const Error& error, const tcp::endpoint&) const { *outcome_ = {error, 0, true}; }

private:
    Outcome* outcome_;
};

/// Without the brackets of an IPv6 address.
std::string hostName(const WebAddress& address) {
    const std::string& host = address.host;
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

unsigned short portOf(const WebAddress& address) {
    if (!address.port.empty()) return static_cast<unsigned short>(std::stoul(address.port.substr(1)));
    return address.scheme == "https" ? 443 : 80;
}

bool isNumeric(const std::string& host) {
    Error error;
    asio::ip::make_address(host, error);
    return !error;
}

http::request<http::string_body> messageOf(const WebRequest& request) {
    const bool post = request.method == WebRequest::Method::Post;
    http::request<http::string_body> message(post ? http::verb::post : http::verb::get, request.address.target, 11);
    message.set(http::field::host, request.address.host + request.address.port);
    message.set(http::field::user_agent, "Morvex/" MORVEX_VERSION);
    message.set(http::field::connection, "close");
    if (post) {
        message.set(http::field::content_type, std::string(request.contentType));
        message.body() = request.body;
    }
    message.prepare_payload(); // a length, never chunks: the body is all there
    return message;
}

} // namespace

struct WebClient::Session {
    asio::io_context io{1};
    std::optional<ssl::context> tls;
    NameLookup names;
    std::atomic<bool> stopped = false;
    std::mutex busy;

    WebReply exchange(const WebRequest& request, const WebLimits& limits) {
        beast::tcp_stream plain(io);
        connect(plain, request.address, limits);
        if (request.address.scheme != "https") return talk(plain, request, limits);
        SecureStream secure(std::move(plain), tlsContext());
        shakeHands(secure, hostName(request.address));
        return talk(secure, request, limits);
    }

    /// The stream's deadline holds for every operation on it from now on, through the TLS layer too.
    void connect(beast::tcp_stream& stream, const WebAddress& address, const WebLimits& limits) {
        const auto endpoints = find(address, limits.deadline);
        stream.expires_at(std::min(limits.deadline, Clock::now() + limits.connectTime));
        check(await(stream, [&](Note note) { stream.async_connect(endpoints, note); }).error);
        Error error;
        stream.socket().set_option(tcp::no_delay(true), error);
        stream.expires_at(limits.deadline);
    }

    NameLookup::Endpoints find(const WebAddress& address, Clock::time_point deadline) const {
        auto [outcome, endpoints, why] = names.find(hostName(address), portOf(address), deadline);
        switch (outcome) {
        case NameLookup::Outcome::Found: return std::move(endpoints);
        case NameLookup::Outcome::TimedOut: throw Failure("the request timed out");
        case NameLookup::Outcome::Stopped: throw Failure("broken off");
        case NameLookup::Outcome::Unknown: break;
        }
        throw Failure("the connection failed: " + address.host + " is not known: " + why);
    }

    ssl::context& tlsContext() {
        if (!tls) {
            tls.emplace(ssl::context::tls_client);
            tls->set_default_verify_paths();
            tls->set_verify_mode(ssl::verify_peer);
        }
        return *tls;
    }

    void shakeHands(SecureStream& stream, const std::string& host) {
        // A server of several names needs the name to pick its certificate; TLS carries no numeric address there.
        if (!isNumeric(host) && SSL_set_tlsext_host_name(stream.native_handle(), host.c_str()) != 1)
            throw Failure("the connection failed: a host name that TLS can't carry");
        stream.set_verify_callback(ssl::host_name_verification(host));
        check(await(stream, [&](Note note) { stream.async_handshake(ssl::stream_base::client, note); }).error);
    }

    template <class Stream>
    WebReply talk(Stream& stream, const WebRequest& request, const WebLimits& limits) {
        auto message = messageOf(request);
        check(await(stream, [&](Note note) { http::async_write(stream, message, note); }).error);
        return read(stream, limits);
    }

    /// The final answer. Interim (1xx) answers before it are skipped, and their heads count towards both limits.
    template <class Stream>
    WebReply read(Stream& stream, const WebLimits& limits) {
        const std::size_t headLimit = std::min(limits.maxBytes, kMostHeadBytes);
        beast::flat_buffer buffer(headLimit);
        // The parsers' limits leave out the chunks' framing, so all that they take in is counted as well.
        std::size_t taken = 0;
        while (true) {
            http::response_parser<http::string_body> parser;
            parser.header_limit(static_cast<std::uint32_t>(headLimit - std::min(taken, headLimit)));
            parser.body_limit(limits.maxBytes);
            while (!parser.is_done()) {
                const Outcome part =
                    await(stream, [&](Note note) { http::async_read_some(stream, buffer, parser, note); });
                taken += part.bytes;
                check(taken > limits.maxBytes ? http::error::body_limit : part.error);
            }
            auto& answer = parser.get();
            const int status = static_cast<int>(answer.result_int());
            if (status == 101) throw Failure("the server switched protocols, which was never asked for");
            if (status / 100 == 1) continue;
            return {.status = status,
                    .location = std::string(answer[http::field::location]),
                    .body = std::move(answer.body())};
        }
    }

    /// Runs the operation that `begin` starts on the stream to its end. Once stopped, it closes the stream, which ends
    /// the operation at once, and throws.
    template <class Stream, class Begin>
    Outcome await(Stream& stream, Begin begin) {
        Outcome outcome;
        begin(Note(outcome));
        io.restart();
        if (!stopped) io.run();
        if (!stopped) return outcome;
        beast::get_lowest_layer(stream).close();
        // A stop that came while this ran may end one more run early, but only one: it stops the context once.
        while (!outcome.done) {
            io.restart();
            io.run();
        }
        throw Failure("broken off");
    }
};

WebClient::WebClient() : session_(std::make_unique<Session>()) {}

WebClient::~WebClient() = default;

WebReply WebClient::exchange(const WebRequest& request, const WebLimits& limits) {
    const std::scoped_lock lock(session_->busy);
    try {
        return session_->exchange(request, limits);
    } catch (const Failure& failure) {
        return {.error = failure.what()};
    } catch (const boost::system::system_error& error) {
        return {.error = std::string("the connection failed: ") + error.what()}; // a trust store that can't be read
    }
}

void WebClient::stop() {
    if (session_->stopped.exchange(true)) return;
    session_->io.stop();
    session_->names.stop();
}

} // namespace morvex
