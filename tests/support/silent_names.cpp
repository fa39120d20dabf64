/*
 * Binds UDP sockets that swallow DNS queries, and runs code whose resolver is pointed at them. The
 * constructor opens the sockets, gathers the text for resolv.conf and starts a thread that counts
 * what arrives; runInside mounts that text over the real file for one thread. A failed bind is
 * kept in unusable_, and runInside then returns it without running the body.
 */
#include "support/silent_names.hpp"

#include "support/temp_folder.hpp"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvex {

SilentNameServers::SilentNameServers(int count) {
    // Addresses of the loopback's that nothing else here takes, and that tests which run side by side don't share.
    std::random_device random;
    // The second number runs from 1 to 254, which keeps clear of 127.0, where local resolvers
    // usually sit.
    const auto network = fmt::format("127.{}.{}.", 1 + random() % 254, random() % 256);
    for (int server = 1; server <= count && !unusable_; ++server) {
        const std::string address = network + std::to_string(server);
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{.sin_family = AF_INET, .sin_port = htons(53), .sin_addr = {}};
        ::inet_pton(AF_INET, address.c_str(), &at.sin_addr);
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
            unusable_ = fmt::format("a name server can't listen at {}:53: {}", address, std::strerror(errno));
        // Kept even if the bind failed, so that the destructor closes it.
        if (socket >= 0) sockets_.push_back(socket);
        resolvConf_ += "nameserver " + address + "\n";
    }
    // Started last, since the thread reads sockets_ without a lock.
    listener_ = std::jthread([this](const std::stop_token& stop) { listen(stop); });
}

SilentNameServers::~SilentNameServers() {
    // Assigning an empty jthread requests a stop and joins, so the thread is done with the sockets
    // before they close.
    listener_ = {};
    for (const int socket : sockets_) ::close(socket);
}

void SilentNameServers::listen(const std::stop_token& stop) {
    std::vector<pollfd> polled;
    for (const int socket : sockets_) polled.push_back({.fd = socket, .events = POLLIN, .revents = 0});
    while (!stop.stop_requested()) {
        // The timeout bounds how long the destructor waits for the thread to see the stop: about
        // 50 ms.
        if (::poll(polled.data(), polled.size(), 50) <= 0) continue;
        for (const pollfd& each : polled) {
            char query[1500];
            if (each.revents != 0 && ::recv(each.fd, query, sizeof query, MSG_DONTWAIT) > 0) ++queries_;
        }
    }
}

std::optional<std::string> SilentNameServers::runInside(const std::function<void()>& body) const {
    if (unusable_) return unusable_;
    const TempFolder folder;
    std::ofstream(folder / "resolv.conf") << resolvConf_;
    std::optional<std::string> why;
    // The namespace is this thread's and its children's alone, and ends with it.
    std::thread([&] {
        const std::string file = (folder / "resolv.conf").string();
        // The order matters: mounts in a new namespace can still spread to the old one until they
        // are made private, so the bind comes last.
        if (::unshare(CLONE_NEWNS) != 0)
            why = fmt::format("no mount namespace of its own: {}", std::strerror(errno));
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount(file.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
            why = fmt::format("resolv.conf can't be replaced: {}", std::strerror(errno));
        else
            body();
    }).join();
    return why;
}

} // namespace morvex
