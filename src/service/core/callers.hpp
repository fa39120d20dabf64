#pragma once

#include <string>

namespace morvex::service {

/// The caller that a peer's network address stands for in the limits of one caller. A host on IPv6 is given a /64 of
/// its own and may speak from any address of it, so an IPv6 address counts by its /64; an IPv4 address that an IPv6
/// socket hears (`::ffff:a.b.c.d`) counts as itself. An IPv4 address stands for itself, as does anything else, such as
/// the empty peer of the game's own process.
std::string callerOf(const std::string& address);

} // namespace morvex::service
