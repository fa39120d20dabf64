#pragma once

#include "backend/queue/values.hpp"

#include <nlohmann/json.hpp>

// The results of the service's calls, read into the game's values. A result of another shape makes a reader throw
// nlohmann::json::exception, whatever its bytes: they come from a server that the game does not control.
namespace morvex::answers {

using Json = nlohmann::json;

template <class Value>
auto field(const char* name) {
    return [name](const Json& result) { return result.at(name).get<Value>(); };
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
