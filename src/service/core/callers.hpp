#pragma once

#include <string>
#include <vector>

namespace morvex::service {

/// The caller that a peer's network address stands for in the limits of one caller. A host on IPv6 is given a /64 of
/// its own and may speak from any address of it, so an IPv6 address counts by its /64; an IPv4 address that an IPv6
/// socket hears (`::ffff:a.b.c.d`), and the IPv4 host that a 6to4 address (`2002:a.b.c.d::/48`) carries, count as that
/// IPv4 address. An IPv4 address stands for itself, as does anything else, such as the empty peer of the game's own
/// process.
std::string callerOf(const std::string& address);

/// How many times one caller's share of each limit by address the wider prefixes of an IPv6 caller take, all their
/// /64s together. A home line is given a /56 or a /48, so one subscriber may speak from thousands of /64s.
struct PrefixShares {
    int slash56 = 2;
    int slash48 = 4;
};

/// A key under which a caller is counted, and how many times one caller's limit it takes.
struct CallerKey {
    std::string key;
    int share;

    /// This key's limit, where one caller's is `most`.
    long long limit(int most) const { return static_cast<long long>(most) * share; }
};

/// The keys that count a caller (`callerOf`): the caller itself, with a share of 1, and for an IPv6 /64 its /56 and
/// its /48 too, so that one subscriber's /64s share their budgets. None for the game's own process.
std::vector<CallerKey> keysOf(const std::string& caller, const PrefixShares& shares);

} // namespace morvex::service
