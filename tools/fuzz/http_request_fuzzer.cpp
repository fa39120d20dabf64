// Bytes sent to morvex-server's port: the HTTP server, with the service behind it, takes them as a peer on the network
// may send them. Each input is one connection, closed for writing once it is sent.

#include "engine/core/runtime.hpp"
#include "service/core/game_service.hpp"
#include "service/server/http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace morvex::service;

namespace {

struct Server {
    GameService service{":memory:", Content::load(morvex::dataPath())};
    HttpServer http{{.port = 0}};
    int port = std::stoi(http.address().substr(http.address().rfind(':') + 1));
    std::thread thread{[this] { http.serve(service); }};
};

void sendAndHear(int port, std::string_view bytes) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval patience{.tv_sec = 10};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        while (!bytes.empty()) {
            const ssize_t sent = send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        shutdown(peer, SHUT_WR);
        char answer[4096];
        while (recv(peer, answer, sizeof answer, 0) > 0) {
        }
    }
    close(peer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server* server = new Server; // it serves until the process ends
    sendAndHear(server->port, {reinterpret_cast<const char*>(data), size});
    return 0;
}
