#pragma once

#include "service/core/content.hpp"
#include "service/core/store.hpp"
#include "service/error_code.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <mutex>
#include <random>

namespace morvex::service {

class Guard;

using Json = nlohmann::json;
using AccountId = std::int64_t;

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr std::size_t kMaxNameBytes = 128;
inline constexpr std::size_t kMaxCredentialBytes = 1024;
/// A stolen token, or one from before a password was added, serves no longer than this.
inline constexpr std::chrono::days kTokenLifetime{30};

/// Thrown to turn a call down. The call's transaction is rolled back, so a refused call changes nothing.
struct Refusal {
    ErrorCode code;
};

/// A server script's way to say no: the call is answered with `result`, and rolled back like any refusal.
struct ScriptRefusal {
    Json result;
};

inline void require(bool holds, ErrorCode otherwise = ErrorCode::InvalidParams) {
    if (!holds) throw Refusal{otherwise};
}

/// A JSON object from outside. Reading a field that is missing, of another type or out of range refuses the call.
class Arguments {
public:
    explicit Arguments(const Json& object) : object_(object) { require(object.is_object()); }

    bool has(const char* name) const { return object_.contains(name) && !object_[name].is_null(); }
    const Json& operator[](const char* name) const;

    std::string text(const char* name, std::size_t maxBytes = kMaxNameBytes) const;
    std::string textOrEmpty(const char* name) const { return has(name) ? text(name) : ""; }
    std::vector<std::string> texts(const char* name) const;
    int integer(const char* name, int least = -kMaxInt, int most = kMaxInt) const;
    int positive(const char* name) const { return integer(name, 1); }
    bool flag(const char* name) const { return has(name) && object_[name] == true; }

private:
    const Json& object_;
};

/// All that an operation works with. It runs inside the call's transaction.
struct Call {
    Store& store;
    const Content& content;
    std::mt19937_64& random;
    std::chrono::sys_seconds now;
    std::chrono::steady_clock::time_point limitsNow; ///< The limits' time, which the wall clock doesn't move.
    std::string id;                                  ///< Empty if the caller gave none.
    AccountId account;                               ///< The token's account; 0 in a login.
    std::int64_t token = 0;
    Guard& guard;
    const std::string& peer; ///< `callerOf` the caller's network address; empty within the game's own process.
    /// What `preparePassword` found before the call began.
    std::string password;

    /// The service's calendar is Japan's, wherever it runs: all players of a ranking change months together.
    std::chrono::year_month month() const;
    int currentEventId() const { return static_cast<int>(static_cast<unsigned>(month().month())); }

    /// The account that the argument "playerId" names, or the caller's own if it is empty.
    AccountId playerIn(const Arguments& arguments) const;
};

using Operation = Json(Call& call, const Arguments& arguments);

struct Session {
    AccountId account;
    std::int64_t token;
};

/// The token's account, unless the token is unknown or too old.
Session authenticate(Store& store, const std::string& token, std::chrono::sys_seconds now);

/// What the password calls need from outside their transaction.
struct Outside {
    Store& store;
    std::mutex& storeLock;
    Guard& guard;
    const std::string& peer;
    std::chrono::sys_seconds now;
    std::chrono::steady_clock::time_point limitsNow;
};

/// The slow half of a call that carries a password, run before the service's lock is taken: the hash of a new
/// password, or the stored hash that the password was found to match. Empty for other calls, for wrong passwords and
/// for registrations that will be refused, which hash nothing.
std::string preparePassword(const Arguments& request, Outside outside);

// accounts.cpp
Operation loginWithDevice, loginWithEmailAddress, linkDevice, addUsernamePassword;
Operation getPlayerProfile, updateDisplayName, updateUserData, getUserData;

// leaderboards.cpp
Operation updatePlayerStatistics, getLeaderboard, getLeaderboardAroundPlayer;

// economy.cpp
Operation getCatalogItems, getUserInventory, purchaseItem, consumeItem;
Operation addUserVirtualCurrency, subtractUserVirtualCurrency;
int changeBalance(Call& call, const std::string& currency, int change);
int changeUses(Call& call, const std::string& catalog, const std::string& itemId, int change);

// title.cpp
Operation getTitleData, getTitleNews, executeServerScript;

} // namespace morvex::service
