#pragma once

#include "backend/queue/values.hpp"
#include "service/client/answer_reader.hpp"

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

/// What the game keeps of each call's answer, found from the largest real ones: ten times the catalog's 16 items and
/// its longest texts, the rows and news that the game asks for, and for data read by the game (a player's data, title
/// data, a script's value) the service's 64 kB for a player's data in all. Over this, a list keeps its first ones, a
/// text to show is cut with a mark that says so, and data is malformed. `docs/service.md` has the table.
namespace bounds {
/// Rows of a ranking, or news: as many as were asked for.
service::AnswerBounds listOf(int asked);
service::AnswerBounds catalog();
service::AnswerBounds inventory();
/// A player's data, title data and a script's value, which the game reads and a cut would spoil.
service::AnswerBounds data();
/// The rest: a login, a profile, a purchase, a balance.
service::AnswerBounds small();
} // namespace bounds

/// Characters kept of a text that a server sends to be shown; the ones beyond give way to a mark in the game's words.
inline constexpr std::size_t kNameCharacters = 10; ///< What a name may have, as the service allows it.
inline constexpr std::size_t kItemNameCharacters = 16;
inline constexpr std::size_t kItemDescriptionCharacters = 48;
inline constexpr std::size_t kNoticeTitleCharacters = 24;
inline constexpr std::size_t kNoticeBodyCharacters = 1000; ///< Some fifty lines of the notice board.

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
