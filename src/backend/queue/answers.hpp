#pragma once

#include "backend/queue/values.hpp"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <utility>

// The results of the service's calls, read into the game's values. A result of another shape makes a reader throw
// nlohmann::json::exception, whatever its bytes: they come from a server that the game does not control.
namespace morvex::answers {

using Json = nlohmann::json;

/// The value if it is a whole number that T holds. The library's own get<T> leaves a number beyond T's range undefined.
template <std::integral T>
T integer(const Json& value) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<T>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    if (!fits) throw Json::out_of_range::create(406, "not a whole number in range", &value);
    return value.get<T>();
}

/// The member's whole number, or `fallback` if the object has no such member.
template <std::integral T>
T integerOr(const Json& object, const char* name, T fallback) {
    return object.contains(name) ? integer<T>(object.at(name)) : fallback;
}

/// An object's members, each a whole number.
std::map<std::string, int> integersByName(const Json& object);

template <class Value>
auto field(const char* name) {
    return [name](const Json& result) {
        if constexpr (std::integral<Value>) {
            return integer<Value>(result.at(name));
        } else {
            return result.at(name).get<Value>();
        }
    };
}

struct LoginResult {
    std::string token;
    std::string playerId;
    bool newlyCreated;
};

struct ScriptOutcome {
    std::string error;
    std::string value;
};

LoginResult readLogin(const Json& result);
/// Empty if the player has no name.
std::string displayNameIn(const Json& object);
Leaderboard readLeaderboard(const Json& result);
Catalog readCatalog(const Json& result);
Inventory readInventory(const Json& result);
/// Only those of `currencies`.
Balances readBalances(const Json& result, const std::vector<std::string>& currencies);
/// The id of the inventory's last instance of the item; empty if it holds none.
std::string lastInstanceOf(const Json& result, const std::string& itemId);
NewsList readNews(const Json& result);
/// A script that reports an error, or returns nothing, has an `error`.
ScriptOutcome readScriptOutcome(const Json& result);

} // namespace morvex::answers
