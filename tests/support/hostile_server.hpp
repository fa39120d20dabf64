#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace morvex {

/// How a hostile server answers every request: with `opening`, and then `filler` over and over, at the speed of the
/// loopback or a byte each `pause`. Without a filler the opening is all, and the connection closes after it.
struct Hostility {
    std::string name;
    std::string opening;
    std::string filler;
    std::chrono::milliseconds pause{0};
};

/// An endless chunk extension, an endless header line, endless chunks of a byte with long extensions, and a head that
/// trickles in a byte a second.
std::vector<Hostility> hostilities();

/// Answers on the loopback, at a free port, while it lasts. It gives a client up after 256 MB or a minute, so that one
/// that would read on for ever fails its test instead of hanging it.
class HostileServer {
public:
    explicit HostileServer(Hostility hostility);
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    ~HostileServer();

    /// http://127.0.0.1:port
    const std::string& origin() const { return origin_; }

private:
    void serve(const std::stop_token& stop) const;
    using Clock = std::chrono::steady_clock;

    void answer(int client, const std::stop_token& stop) const;
    void trickle(int client, const std::stop_token& stop, Clock::time_point end) const;

    Hostility hostility_;
    int listener_;
    std::string origin_;
    std::jthread thread_;
};

/// AddressSanitizer keeps what was freed resident for a while, so that a peak there counts all that was ever held: a
/// bound on a peak holds only without it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedStaysResident = true;
#else
inline constexpr bool kFreedStaysResident = false;
#endif

/// The growth of this process's peak memory from the construction of this object, whose earlier peak it forgets.
class MemoryPeak {
public:
    MemoryPeak();

    std::size_t grownBytes() const;

private:
    std::size_t start_;
};

} // namespace morvex
