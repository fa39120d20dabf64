#include "service/server/http_server.hpp"

#include "service/core/game_service.hpp"
#include "service/protocol.hpp"

#include <fmt/format.h>
#include <httplib.h>

namespace morvex::service {
namespace {

std::unique_ptr<httplib::Server> makeServer(const ServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!server->is_valid())
        throw std::runtime_error(options.certificate.string() + ": not a certificate that fits the key");
    return server;
}

/// httplib's default lets a second server share the port, and with it the calls, without a word.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string answerPost(GameService& service, const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return errorAnswer(ErrorCode::MalformedRequest);
    // Counted here because httplib's own limit misses chunked and compressed bodies. An oversized body is read on and
    // dropped, so that its sender gets to hear why.
    std::string body;
    std::size_t received = 0;
    const bool whole = read([&](const char* data, std::size_t size) {
        received += size;
        if (received <= kMaxRequestBytes) body.append(data, size);
        return received <= 8 * kMaxRequestBytes;
    });
    if (received > kMaxRequestBytes) return errorAnswer(ErrorCode::RequestTooLarge);
    return whole ? service.answer(body) : errorAnswer(ErrorCode::MalformedRequest);
}

} // namespace

HttpServer::HttpServer(GameService& service, const ServerOptions& options) : server_(makeServer(options)) {
    using httplib::Request, httplib::Response;
    server_->set_socket_options(reuseAddressOnly);
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1);
    server_->set_pre_routing_handler([](const Request& request, Response& response) {
        if (request.method == "POST" && request.path == kCallPath) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 404; // before its body, of whatever size, is read
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->Post(kCallPath,
                  [&service](const Request& request, Response& response, const httplib::ContentReader& read) {
                      response.set_content(answerPost(service, request, read), "application/json");
                      response.status = 200;
                  });

    int port = options.port;
    if (port == 0)
        port = server_->bind_to_any_port(options.host);
    else if (!server_->bind_to_port(options.host, port))
        port = -1;
    if (port < 0) throw std::runtime_error(fmt::format("can't listen on {} port {}", options.host, options.port));
    const bool ipv6 = options.host.find(':') != std::string::npos;
    address_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           ipv6 ? "[" + options.host + "]" : options.host, port);
}

HttpServer::~HttpServer() = default;

void HttpServer::serve() {
    if (!server_->listen_after_bind()) throw std::runtime_error("stopped listening on " + address_);
}

} // namespace morvex::service
