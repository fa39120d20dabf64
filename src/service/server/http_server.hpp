#pragma once

#include "service/core/callers.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace morvex::service {

class GameService;

/// What one peer on the network may take of the server. Every connection carries one call.
struct ConnectionLimits {
    /// From the connection's accepting to its answer's last byte, TLS handshake included, less the call's own work.
    std::chrono::milliseconds requestTime{10'000};
    std::size_t headerBytes = 16 << 10;
    int connections = 128;
    int connectionsPerAddress = 8;
    /// An IPv6 address's /56 and /48 take these many times the connections of one address.
    PrefixShares prefixShares;
};

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8765;                   ///< 0 takes any free one.
    std::filesystem::path certificate; ///< With `key`, turns TLS on.
    std::filesystem::path key;
    /// Without TLS, calls carry device ids, passwords and tokens in the clear, so beyond the loopback only this lets
    /// the server listen without a certificate.
    bool plainBeyondLoopback = false;
    ConnectionLimits limits;
};

/// Offers a `GameService` over HTTP, so that several devices share it. It logs no call: they hold secrets.
class HttpServer {
public:
    /// Takes the port at once; throws `std::runtime_error` if it or the certificate can't be used, or if it would
    /// speak in the clear beyond the loopback unasked. It needs no service yet, so that a refused start leaves no file.
    explicit HttpServer(const ServerOptions& options);
    ~HttpServer();

    /// What a game's `service` setting is set to.
    const std::string& address() const;

    /// Answers calls until the process ends. Every answered call is on the disk, so any way of ending it is safe.
    void serve(GameService& service);

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace morvex::service
