/*
 * Runs a loopback HTTP server whose answers can go on without end, and measures how far this
 * process's peak memory grows meanwhile. A single thread accepts a client, reads its request and
 * answers as the given Hostility says, in large blocks or byte by byte. Its waits are short polls
 * with a look at the stop token in between, so the destructor can join the thread soon.
 */
#include "support/hostile_server.hpp"

#include <fmt/format.h>

#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace morvex {
namespace {

using namespace std::chrono_literals;
// 256 MiB, counted over the filler only and checked between blocks.
constexpr std::size_t kMostSent = 256 << 20;
constexpr auto kLongestAnswer = 60s;
// How often a wait looks whether the server is ending.
constexpr int kLookMilliseconds = 50;

/// Closes the socket when it ends.
class Socket {
public:
    // Takes the descriptor over, even the -1 of a failed accept, for which close merely returns an
    // error.
    explicit Socket(int file) : file_(file) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { ::close(file_); }

    int file() const { return file_; }

private:
    int file_;
};

// False after 50 ms without an event, so that callers can look at their stop token and try again.
// A hang-up or an error also counts as ready; the recv or send that follows then reports it.
bool ready(int file, short events) {
    pollfd each{.fd = file, .events = events};
    return ::poll(&each, 1, kLookMilliseconds) == 1;
}

/// Its head, and as much of its body as its length says: what a client sends before it waits for the answer.
bool readRequest(int client, const std::stop_token& stop) {
    std::string heard;
    std::size_t end = std::string::npos;
    std::size_t length = 0;
    // The 4 is the blank line that ends the head: with the head ending at 100 and a length of 20,
    // it reads until it has 124 bytes.
    while (!stop.stop_requested() && (end == std::string::npos || heard.size() < end + 4 + length)) {
        if (!ready(client, POLLIN)) continue;
        char part[4096];
        const auto size = ::recv(client, part, sizeof part, 0);
        if (size <= 0) return false;
        heard.append(part, static_cast<std::size_t>(size));
        if (end != std::string::npos || (end = heard.find("\r\n\r\n")) == std::string::npos) continue;
        // Reached once, on the read that completes the head. Without the field, find gives npos,
        // which isn't below end, and the length stays 0; 16 skips the field's name, colon and
        // space.
        const auto field = heard.find("Content-Length: ");
        if (field < end) length = std::stoul(heard.substr(field + 16));
    }
    return !stop.stop_requested();
}

/// Sends all of `bytes`, unless the client goes or the server ends.
bool sendAll(int client, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty()) {
        if (stop.stop_requested()) return false;
        if (!ready(client, POLLOUT)) continue;
        // MSG_NOSIGNAL makes a closed connection an error instead of a signal that would end the
        // test process. MSG_DONTWAIT keeps a full buffer from blocking past a stop; it shows as
        // EAGAIN and leads to another poll.
        const auto sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) return false;
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The file gives kilobytes, and the shift turns them into bytes: "VmHWM: 1234 kB" gives 1263616.
// The number's parsing skips the blanks and stops at the unit.
std::size_t statusValue(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":")) return std::stoul(line.substr(name.size() + 1)) << 10;
    throw std::runtime_error("no " + name + " in /proc/self/status");
}

} // namespace

std::vector<Hostility> hostilities() {
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    return {
        {.name = "an endless chunk extension", .opening = chunked + "1;", .filler = "a"},
        {.name = "an endless header line", .opening = "HTTP/1.1 200 OK\r\nX-Endless: ", .filler = "a"},
        {.name = "endless chunks of a byte", .opening = chunked, .filler = "1;" + std::string(1000, 'a') + "\r\nx\r\n"},
        {.name = "a trickle", .opening = "HTTP/1.1 200 OK\r\nX-Slow: ", .filler = "a", .pause = 1s},
    };
}

HostileServer::HostileServer(Hostility hostility)
    : hostility_(std::move(hostility)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 has the system choose a free one; getsockname then writes it into the address, from
    // which the origin is made.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the hostile server can't listen");
    origin_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // Started last, when the listener and the origin are ready.
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

HostileServer::~HostileServer() {
    thread_.request_stop();
    // Joined by hand, since serve polls the listener: the member's own destructor would join only
    // after the socket was closed.
    thread_.join();
    ::close(listener_);
}

void HostileServer::serve(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        if (!ready(listener_, POLLIN)) continue;
        // Closed at the end of each pass, which tells the client that the answer is over. Further
        // clients wait in the backlog meanwhile.
        const Socket client(::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
        if (client.file() >= 0 && readRequest(client.file(), stop)) answer(client.file(), stop);
    }
}

void HostileServer::answer(int client, const std::stop_token& stop) const {
    const auto end = Clock::now() + kLongestAnswer;
    if (hostility_.pause > 0ms) return trickle(client, stop, end);
    // An empty filler has to stop here, or the loop that fills the block would never end.
    if (!sendAll(client, hostility_.opening, stop) || hostility_.filler.empty()) return;
    // Holds whole fillers only, so that a chunk isn't cut at the seam of two blocks: 1007 bytes
    // fit in 66 times, which makes 66462.
    std::string block;
    while (block.size() < (64 << 10)) block += hostility_.filler;
    for (std::size_t sent = 0; sent < kMostSent && Clock::now() < end; sent += block.size())
        if (!sendAll(client, block, stop)) return;
}

void HostileServer::trickle(int client, const std::stop_token& stop, Clock::time_point end) const {
    const auto& [name, opening, filler, pause] = hostility_;
    for (std::size_t at = 0; Clock::now() < end; ++at) {
        // Past the opening the index wraps around the filler: with an opening of 3 bytes and a
        // filler of 2, byte 6 is filler[1].
        const char byte = at < opening.size() ? opening[at] : filler[(at - opening.size()) % filler.size()];
        if (!sendAll(client, {&byte, 1}, stop)) return;
        for (const auto next = Clock::now() + pause; Clock::now() < next;)
            if (stop.stop_requested() || ready(client, POLLIN)) return; // the request is read: this is the client going
    }
}

MemoryPeak::MemoryPeak() {
    // 5 sets the peak back to the present size.
    std::ofstream clear("/proc/self/clear_refs");
    // The flush forces the write now, so that a refusal by the kernel shows in the stream's state.
    if (!(clear << "5" << std::flush)) throw std::runtime_error("the peak of memory can't be reset here");
    start_ = statusValue("VmHWM");
}

std::size_t MemoryPeak::grownBytes() const {
    // The kernel gathers each thread's count now and then, so the figures may be off by a few pages either way.
    const std::size_t peak = statusValue("VmHWM");
    // The sizes are unsigned: a peak slightly below the start would otherwise wrap to a huge
    // number.
    return peak > start_ ? peak - start_ : 0;
}

} // namespace morvex
