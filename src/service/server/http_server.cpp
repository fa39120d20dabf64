#include "service/server/http_server.hpp"

#include "service/core/callers.hpp"
#include "service/core/game_service.hpp"
#include "service/protocol.hpp"

// Boost 1.74's Asio looks for clang's coroutines in libc++ only; libstdc++'s serve it as well, with std::exchange.
#if defined(__clang__) && __cpp_impl_coroutine >= 201902L
#define BOOST_ASIO_HAS_CO_AWAIT 1
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#include <utility>
#endif

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>

namespace morvex::service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using asio::use_awaitable;
using Parser = http::request_parser<http::buffer_body>;

// The service answers one call at a time: these threads let password checks, which take their time outside its lock,
// go on beside the other calls.
constexpr int kAnswerThreads = 4;
// An oversized body is read on this far and dropped, so that its sender gets to hear why.
constexpr std::size_t kMostBodyRead = 8 * kMaxRequestBytes;

/// Counts the open connections, in all and by caller (with an IPv6 caller's /56 and /48), and turns away those over the
/// limits.
class Doorkeeper {
public:
    explicit Doorkeeper(const ConnectionLimits& limits) : limits_(limits) {}

    /// Leaves when it ends.
    class Admission {
    public:
        Admission(Doorkeeper& keeper, std::vector<CallerKey> callers)
            : keeper_(&keeper), callers_(std::move(callers)) {}
        Admission(Admission&& other) noexcept
            : keeper_(std::exchange(other.keeper_, nullptr)), callers_(std::move(other.callers_)) {}
        Admission& operator=(Admission&&) = delete;
        ~Admission() {
            if (keeper_) keeper_->leave(callers_);
        }

    private:
        Doorkeeper* keeper_;
        std::vector<CallerKey> callers_;
    };

    std::optional<Admission> admit(const asio::ip::address& address) {
        auto callers = keysOf(callerOf(address.to_string()), limits_.prefixShares);
        const std::scoped_lock lock(mutex_);
        const auto full = [&](const CallerKey& caller) {
            const auto held = byCaller_.find(caller.key);
            return held != byCaller_.end() && held->second >= caller.limit(limits_.connectionsPerAddress);
        };
        if (total_ >= limits_.connections || std::ranges::any_of(callers, full)) return std::nullopt;
        ++total_;
        for (const auto& caller : callers) ++byCaller_[caller.key];
        return Admission(*this, std::move(callers));
    }

private:
    void leave(const std::vector<CallerKey>& callers) {
        const std::scoped_lock lock(mutex_);
        --total_;
        for (const auto& caller : callers)
            if (--byCaller_[caller.key] == 0) byCaller_.erase(caller.key);
    }

    const ConnectionLimits limits_;
    std::mutex mutex_;
    int total_ = 0;
    std::map<std::string, int> byCaller_;
};

struct Context {
    GameService& service;
    const ConnectionLimits limits;
    std::optional<ssl::context> tls;
    Doorkeeper doorkeeper{limits};
    asio::thread_pool answering{kAnswerThreads};
};

ssl::context tlsContext(const ServerOptions& options) try {
    ssl::context tls(ssl::context::tls_server);
    tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                    ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(options.certificate.string());
    tls.use_private_key_file(options.key.string(), ssl::context::pem);
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1) throw std::runtime_error("the key doesn't fit");
    return tls;
} catch (const std::exception&) {
    throw std::runtime_error(options.certificate.string() + ": not a certificate that fits the key");
}

tcp::endpoint endpointOf(asio::io_context& io, const ServerOptions& options) {
    boost::system::error_code error;
    const auto found = tcp::resolver(io).resolve(options.host, std::to_string(options.port), error);
    if (error || found.empty()) throw std::runtime_error(options.host + ": not an address of this machine");
    const tcp::endpoint endpoint = *found.begin();
    if (options.certificate.empty() && !endpoint.address().is_loopback() && !options.plainBeyondLoopback)
        throw std::runtime_error(fmt::format(
            "{} is seen beyond this machine, where calls would travel in the clear: device ids, passwords and tokens "
            "that let anyone play as their player. Give --cert and --key, or --plain-beyond-loopback to take that risk",
            options.host));
    return endpoint;
}

template <class Stream>
asio::awaitable<void> say(Stream& stream, unsigned version, http::status status, std::string body = {}) {
    http::response<http::string_body> response(status, version);
    if (!body.empty()) response.set(http::field::content_type, "application/json");
    response.body() = std::move(body);
    response.keep_alive(false);
    response.prepare_payload();
    co_await http::async_write(stream, response, use_awaitable);
}

/// The body, or nothing if it is over the limit.
template <class Stream>
asio::awaitable<std::optional<std::string>> readBody(Stream& stream, beast::flat_buffer& buffer, Parser& parser) {
    std::string body;
    std::size_t received = 0;
    std::array<char, 16 << 10> chunk;
    while (!parser.is_done() && received <= kMostBodyRead) {
        parser.get().body().data = chunk.data();
        parser.get().body().size = chunk.size();
        boost::system::error_code error;
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error && error != http::error::need_buffer) throw boost::system::system_error(error);
        const std::size_t size = chunk.size() - parser.get().body().size;
        received += size;
        if (received <= kMaxRequestBytes) body.append(chunk.data(), size);
    }
    co_return received <= kMaxRequestBytes ? std::optional(std::move(body)) : std::nullopt;
}

template <class Stream>
asio::awaitable<std::string> answerPost(Stream& stream, beast::flat_buffer& buffer, Parser& parser, Context& context,
                                        const std::string& peer) {
    if (beast::iequals(parser.get()[http::field::expect], "100-continue"))
        co_await say(stream, parser.get().version(), http::status::continue_);
    const auto body = co_await readBody(stream, buffer, parser);
    if (!body) co_return errorAnswer(ErrorCode::RequestTooLarge);
    co_return co_await asio::co_spawn(
        context.answering, [&]() -> asio::awaitable<std::string> { co_return context.service.answer(*body, peer); },
        use_awaitable);
}

/// Why a request whose header is read is refused before its body, if it is.
std::optional<http::status> refusalOf(const Parser& parser) {
    const auto& request = parser.get();
    // A body framed by a coding other than chunked has no length that a proxy before the server and the server would
    // both read alike, so the request is refused and its connection closed (RFC 9112, section 6.3).
    if (request.count(http::field::transfer_encoding) != 0 && !parser.chunked()) return http::status::bad_request;
    if (request.method() != http::verb::post || request.target() != kCallPath) return http::status::not_found;
    // The game sends a call whole, with its length. A chunked body is refused before its first chunk line: the parser
    // bounds neither the lines, with their extensions, nor the trailer.
    if (!parser.content_length()) return http::status::length_required;
    return std::nullopt;
}

/// Reads a request and answers it. Of what the peer sends, the header is read and, for a call, the body; the rest is
/// dropped with the connection.
template <class Stream>
asio::awaitable<void> exchange(Stream& stream, Context& context, const std::string& peer) {
    // What the parser has yet to take: a header at most, since a body passes through in pieces.
    beast::flat_buffer buffer(context.limits.headerBytes);
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(context.limits.headerBytes));
    parser.body_limit(std::numeric_limits<std::uint64_t>::max()); // counted in readBody
    boost::system::error_code error;
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        co_await say(stream, 11, http::status::request_header_fields_too_large);
    } else if (error == http::error::bad_transfer_encoding || error == http::error::bad_content_length) {
        co_await say(stream, 11, http::status::bad_request); // a body framed two ways, or not at all
    } else if (error) {
        throw boost::system::system_error(error);
    } else if (const auto refusal = refusalOf(parser)) {
        co_await say(stream, parser.get().version(), *refusal); // before its body, of whatever size, is read
    } else {
        std::string answer = co_await answerPost(stream, buffer, parser, context, peer);
        // The call's own work is the service's, not the peer's: the answer gets the whole time again.
        beast::get_lowest_layer(stream).expires_after(context.limits.requestTime);
        co_await say(stream, parser.get().version(), http::status::ok, std::move(answer));
    }
}

template <class Stream>
asio::awaitable<void> converse(Stream& stream, Context& context, const std::string& peer) {
    auto& socket = beast::get_lowest_layer(stream);
    socket.expires_after(context.limits.requestTime);
    if constexpr (!std::is_same_v<Stream, beast::tcp_stream>)
        co_await stream.async_handshake(ssl::stream_base::server, use_awaitable);
    co_await exchange(stream, context, peer);
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
        socket.socket().shutdown(tcp::socket::shutdown_send);
    } else {
        boost::system::error_code ignored; // a peer that hangs up without a word has heard all the same
        co_await stream.async_shutdown(asio::redirect_error(use_awaitable, ignored));
    }
}

asio::awaitable<void> serveConnection(tcp::socket socket, Doorkeeper::Admission, Context& context) {
    try {
        const std::string peer = socket.remote_endpoint().address().to_string();
        beast::tcp_stream plain(std::move(socket));
        plain.socket().set_option(tcp::no_delay(true));
        if (!context.tls) {
            co_await converse(plain, context, peer);
        } else {
            beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), *context.tls);
            co_await converse(secure, context, peer);
        }
    } catch (const boost::system::system_error&) {
        // A peer that went away, sent what isn't HTTP, sent too much or took too long: its connection ends here.
    }
}

asio::awaitable<void> acceptCalls(tcp::acceptor& acceptor, Context& context) {
    for (;;) {
        boost::system::error_code error;
        tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
        if (error) {
            // Out of files, most likely: those open end within their request time.
            asio::steady_timer pause(acceptor.get_executor(), std::chrono::milliseconds(100));
            co_await pause.async_wait(use_awaitable);
            continue;
        }
        const auto address = socket.remote_endpoint(error).address();
        if (auto admission = context.doorkeeper.admit(address); admission && !error)
            asio::co_spawn(acceptor.get_executor(), serveConnection(std::move(socket), std::move(*admission), context),
                           asio::detached);
    }
}

} // namespace

struct HttpServer::Listener {
    explicit Listener(const ConnectionLimits& limits) : limits(limits) {}

    const ConnectionLimits limits;
    std::optional<ssl::context> tls;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::string address;
};

HttpServer::HttpServer(const ServerOptions& options) : listener_(std::make_unique<Listener>(options.limits)) {
    auto& [limits, tls, io, acceptor, address] = *listener_;
    if (!options.certificate.empty()) tls.emplace(tlsContext(options));
    const tcp::endpoint endpoint = endpointOf(io, options);
    boost::system::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Only this: a second server sharing the port would take half of the calls without a word.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(fmt::format("can't listen on {} port {}", options.host, options.port));
    const bool ipv6 = options.host.find(':') != std::string::npos;
    address = fmt::format("{}://{}:{}", tls ? "https" : "http", ipv6 ? "[" + options.host + "]" : options.host,
                          acceptor.local_endpoint().port());
}

HttpServer::~HttpServer() = default;

const std::string& HttpServer::address() const {
    return listener_->address;
}

void HttpServer::serve(GameService& service) {
    auto& [limits, tls, io, acceptor, address] = *listener_;
    Context context{.service = service, .limits = limits, .tls = std::move(tls)};
    asio::co_spawn(io, acceptCalls(acceptor, context), asio::detached);
    io.run();
    throw std::runtime_error("stopped listening on " + address);
}

} // namespace morvex::service
