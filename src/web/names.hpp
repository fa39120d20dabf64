#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace morvex {

/// Finds the addresses of a host name without blocking its thread: in the hosts file, then from the name servers that
/// resolv.conf names, over sockets of its own. So a lookup ends by its deadline however quiet the name servers are,
/// and at once when it is broken off, which the system's resolver can do neither of.
class NameLookup {
public:
    using Endpoints = std::vector<boost::asio::ip::tcp::endpoint>;
    enum class Outcome { Found, Unknown, TimedOut, Stopped };

    struct Result {
        Outcome outcome = Outcome::Unknown;
        Endpoints endpoints;
        std::string why; ///< What the name servers said, when the name is unknown.
    };

    NameLookup();
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;
    ~NameLookup();

    /// A numeric address stands for itself, and "localhost" is always this machine.
    Result find(const std::string& host, unsigned short port, std::chrono::steady_clock::time_point deadline) const;
    /// From any thread: ends the lookup under way at once, and every later one.
    void stop();

private:
    int wake_; ///< An eventfd that stays readable once stopped.
};

} // namespace morvex
