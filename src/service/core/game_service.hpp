#pragma once

#include "service/core/callers.hpp"
#include "service/core/content.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string_view>

namespace morvex::service {

class Store;
class Guard;

/// How much one address on the network, or one e-mail address, may ask of the service. An IPv6 address counts by its
/// /64 (`callerOf`), and its /56 and /48 take their shares of each limit by address beside it. A call from within the
/// game's own process comes from no address, and only the e-mail limits hold for it. The windows run on the steady
/// clock.
struct Limits {
    int accountsPerAddressPerMinute = 10;
    /// Passwords checked, right or wrong. A player checks one to register and one to move to another device.
    int passwordChecksPerAddress = 30;
    /// For one e-mail address logged in to, or one account that registers, from one address.
    int passwordChecksPerHolder = 10;
    int passwordFailuresPerAddress = 20;
    /// From one address: a stranger's guesses shut out the stranger, not the e-mail address's owner.
    int passwordFailuresPerEmail = 5;
    /// From all addresses together, for guesses spread over many: ten addresses at their own limit. A crowd that
    /// reaches it shuts out the owner too, but gets ten times one address's guesses, no more.
    int passwordFailuresPerEmailFromAll = 50;
    /// How long a check or a failure counts, and so how long a refused address or e-mail waits at most.
    std::chrono::seconds passwordsCounted{15 * 60};
    /// One address takes half of them at most, as do its /56 and its /48.
    int passwordChecksAtOnce = 2;
    /// A /48 at four /64s' worth stays at a quarter of the connections and 20 of the 50 wrong passwords for one e-mail
    /// address, so one subscriber neither holds every connection nor shuts the owner out.
    PrefixShares prefixShares;
};

/// The service's clocks and luck. The driver hands in its own, so that a seed gives the same run.
struct Sources {
    /// Called on the thread that serves the call.
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    /// The limits' windows, which a step of the wall clock must not move.
    std::function<std::chrono::steady_clock::time_point()> steadyClock = std::chrono::steady_clock::now;
    std::uint64_t dropSeed = std::random_device{}();
};

/// The game service: accounts, saves, rankings and the shop, on one SQLite file. It answers one call at a time, from
/// any thread. A call is one transaction, and what it changed is on the disk before it is answered.
class GameService {
public:
    /// Makes the file if there is none; throws `std::runtime_error` if it can't be used.
    GameService(const std::filesystem::path& file, Content content, Sources sources = {}, const Limits& limits = {});
    ~GameService();

    /// Takes a request and gives its answer, both as protocol.hpp describes. Whatever is wrong becomes an error code.
    /// `peer` is the caller's network address, empty within the game's own process. The limits of one address count
    /// callers (`callerOf`): an IPv6 address by its /64.
    std::string answer(std::string_view request, const std::string& peer = {});

private:
    std::string transact(std::string_view request, const std::string& caller);

    std::mutex mutex_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Guard> guard_;
    Content content_;
    Sources sources_;
    std::mt19937_64 random_;
};

} // namespace morvex::service
