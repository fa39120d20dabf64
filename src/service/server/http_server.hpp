#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace morvex::service {

class GameService;

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8765;                   ///< 0 takes any free one.
    std::filesystem::path certificate; ///< With `key`, turns TLS on.
    std::filesystem::path key;
};

/// Offers a `GameService` over HTTP, so that several devices share it. It logs no call: they hold secrets.
class HttpServer {
public:
    /// Takes the port at once; throws `std::runtime_error` if it or the certificate can't be used.
    HttpServer(GameService& service, const ServerOptions& options);
    ~HttpServer();

    /// What a game's `service` setting is set to.
    const std::string& address() const { return address_; }

    /// Answers calls until the process ends. Every answered call is on the disk, so any way of ending it is safe.
    void serve();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
};

} // namespace morvex::service
