#include "web/names.hpp"

#include <ares.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace morvex {
namespace {

namespace ip = boost::asio::ip;
using Clock = std::chrono::steady_clock;
using Channel = std::unique_ptr<ares_channeldata, decltype(&ares_destroy)>;

/// Where the answer of one query lands. It outlives the channel, whose end still calls back.
struct Query {
    bool done = false;
    int status = ARES_ENOTFOUND;
    NameLookup::Endpoints endpoints;
};

void collect(void* argument, int status, int /*timeouts*/, ares_addrinfo* found) {
    auto& query = *static_cast<Query*>(argument);
    query.done = true;
    query.status = status;
    if (!found) return;
    for (const ares_addrinfo_node* node = found->nodes; node; node = node->ai_next) {
        ip::tcp::endpoint endpoint;
        if (node->ai_addrlen > endpoint.capacity()) continue;
        std::memcpy(endpoint.data(), node->ai_addr, node->ai_addrlen);
        endpoint.resize(node->ai_addrlen);
        query.endpoints.push_back(endpoint);
    }
    ares_freeaddrinfo(found);
}

/// Empty, with the status, if there can be none.
std::pair<Channel, int> openChannel() {
    static std::once_flag initialized;
    std::call_once(initialized, [] { ares_library_init(ARES_LIB_INIT_ALL); });
    ares_channel channel = nullptr;
    // No options: the name servers, the search domains, the tries and their times are resolv.conf's.
    const int status = ares_init_options(&channel, nullptr, 0);
    return {Channel(status == ARES_SUCCESS ? channel : nullptr, &ares_destroy), status};
}

/// The channel's sockets with what it waits for on each, and the wake file first.
std::vector<pollfd> socketsOf(ares_channel channel, int wake) {
    std::vector<pollfd> sockets{{.fd = wake, .events = POLLIN, .revents = 0}};
    ares_socket_t each[ARES_GETSOCK_MAXNUM];
    const int mask = ares_getsock(channel, each, ARES_GETSOCK_MAXNUM);
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
        const short events = static_cast<short>((ARES_GETSOCK_READABLE(mask, i) ? POLLIN : 0) |
                                                (ARES_GETSOCK_WRITABLE(mask, i) ? POLLOUT : 0));
        if (events != 0) sockets.push_back({.fd = each[i], .events = events, .revents = 0});
    }
    return sockets;
}

/// Until the channel's next retry or the deadline, whichever comes first; at least a millisecond.
int waitMilliseconds(ares_channel channel, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now()).count();
    timeval most{.tv_sec = left / 1'000'000, .tv_usec = left % 1'000'000};
    timeval chosen{};
    const timeval* wait = ares_timeout(channel, &most, &chosen);
    return static_cast<int>(std::max<long long>(1, wait->tv_sec * 1000LL + (wait->tv_usec + 999) / 1000));
}

} // namespace

NameLookup::NameLookup() : wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0) throw std::runtime_error("no eventfd for the name lookups");
}

NameLookup::~NameLookup() {
    ::close(wake_);
}

void NameLookup::stop() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
}

NameLookup::Result NameLookup::find(const std::string& host, unsigned short port, Clock::time_point deadline) const {
    boost::system::error_code notNumeric;
    if (const auto number = ip::make_address(host, notNumeric); !notNumeric)
        return {.outcome = Outcome::Found, .endpoints = {{number, port}}};
    // A name server could say otherwise, but what may speak plain http and where a redirect may lead count on it.
    if (host == "localhost")
        return {.outcome = Outcome::Found,
                .endpoints = {{ip::address_v4::loopback(), port}, {ip::address_v6::loopback(), port}}};

    Query query; // before the channel, whose end may still call back
    const auto [channel, status] = openChannel();
    if (!channel) return {.outcome = Outcome::Unknown, .why = ares_strerror(status)};
    const ares_addrinfo_hints hints{.ai_flags = ARES_AI_NUMERICSERV,
                                    .ai_family = AF_UNSPEC,
                                    .ai_socktype = SOCK_STREAM,
                                    .ai_protocol = IPPROTO_TCP};
    ares_getaddrinfo(channel.get(), host.c_str(), std::to_string(port).c_str(), &hints, collect, &query);
    while (!query.done) {
        auto sockets = socketsOf(channel.get(), wake_);
        if (Clock::now() >= deadline) return {.outcome = Outcome::TimedOut};
        const int ready = ::poll(sockets.data(), sockets.size(), waitMilliseconds(channel.get(), deadline));
        if (sockets.front().revents != 0) return {.outcome = Outcome::Stopped};
        if (ready <= 0) ares_process_fd(channel.get(), ARES_SOCKET_BAD, ARES_SOCKET_BAD); // retries that are due
        for (const pollfd& socket : std::span(sockets).subspan(1)) {
            if (socket.revents == 0) continue;
            const bool readable = (socket.revents & (POLLIN | POLLERR | POLLHUP)) != 0;
            const bool writable = (socket.revents & POLLOUT) != 0;
            ares_process_fd(channel.get(), readable ? socket.fd : ARES_SOCKET_BAD,
                            writable ? socket.fd : ARES_SOCKET_BAD);
        }
    }
    if (query.status == ARES_SUCCESS && !query.endpoints.empty())
        return {.outcome = Outcome::Found, .endpoints = std::move(query.endpoints)};
    return {.outcome = Outcome::Unknown, .why = ares_strerror(query.status)};
}

} // namespace morvex
