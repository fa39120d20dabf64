#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace morvex {

/// Names one call through all its retries, so that the service carries it out once. Empty for a call never retried.
using CallId = std::string;

/// The one place that speaks the service's protocol. Each method sends at once and ends, on a later frame, in exactly
/// one of its callbacks. It has no queue, retry or overlay: nearly everything goes through `CommContoller` instead.
class BackendManager : public SingletonComponent<BackendManager> {
public:
    bool IsLogin() const { return !token_.empty(); }
    /// Whether the last device login made the account.
    bool NewlyCreated() const { return newlyCreated_; }

    /// `UserDate` holds the account's id and its name, or none, by the time of `success`.
    void Login(Action<> success, Failure failure = {}, const CallId& id = {});
    /// Gets a new token for the account in play. Fails with `AccountNotFound` if this device no longer opens that one.
    void renewLogin(Action<> success, Failure failure);
    /// Moves this device to the address's account. Until that has succeeded, calls still go to the old one.
    void LoginWithEmailAddress(const std::string& email, const std::string& password, Action<> success,
                               Failure failure = {});
    void AddUsernamePassword(const std::string& email, const std::string& password, Action<> success,
                             Failure failure = {}, const CallId& id = {});
    void UpdateDisplayName(const std::string& name, Action<> success, Failure failure = {});

    void UpdateUserData(const TextsByKey& data, Permission permission, Action<> success, Failure failure = {});
    /// An empty `playerId` is the player's own; no `keys` means all.
    void GetUserDate(const std::string& playerId, const std::optional<std::vector<std::string>>& keys,
                     Action<const TextsByKey&> success, Failure failure = {});

    /// `eventId` is 0 for a value that belongs to no particular event.
    void UpdatePlayerStatistics(const std::string& statistic, int value, int eventId, Action<> success,
                                Failure failure = {}, const CallId& id = {});
    void GetLeaderboard(const std::string& statistic, int start, int count, Action<const Leaderboard&> success,
                        Failure failure = {});
    void GetLeaderboardAroundPlayer(const std::string& statistic, int count, Action<const Leaderboard&> success,
                                    Failure failure = {});
    void GetPrevLeaderboard(const std::string& statistic, int start, int count, Action<const Leaderboard&> success,
                            Failure failure = {});
    void GetPrevGetLeaderboardAroundPlayer(const std::string& statistic, int count, Action<const Leaderboard&> success,
                                           Failure failure = {});

    void GetCatalogItems(const std::string& catalogVersion, Action<const Catalog&> success, Failure failure = {});
    /// Hands on the uses that the player now holds of the item.
    void BuyItem(const std::string& catalogVersion, const std::string& itemId, int price, const std::string& currency,
                 Action<int> success, Failure failure = {}, const CallId& id = {});
    /// Fails with `ItemNotHeld` if the player holds fewer.
    void ConsumeItem(const std::string& itemId, int count, Action<> success = {}, Failure failure = {},
                     const CallId& id = {});
    void GetUserInventory(Action<const Inventory&> success, Failure failure = {});
    /// A routine that ends once either callback has run.
    Routine GetUserInventoryCount(std::string itemId, Action<int> success, Failure failure = {});

    // These two hand on the new balance.
    void AddUserVirtualCurrency(int amount, const std::string& currency, Action<int> success, Failure failure = {},
                                const CallId& id = {});
    void SubtractUserVirtualCurrency(int amount, const std::string& currency, Action<int> success, Failure failure = {},
                                     const CallId& id = {});
    void GetUserVirtualCurrency(const std::string& currency, Action<int> success, Failure failure = {});
    void GetVirtualCurrency(std::vector<std::string> currencies, Action<const Balances&> success, Failure failure = {});

    void GetNews(int count, Action<const NewsList&> success, Failure failure = {});
    void GetTitleData(const std::vector<std::string>& keys, Action<const TextsByKey&> success, Failure failure = {});
    /// Hands on the script's "Value". A script that reports an error, or nothing at all, ends in `scriptError`.
    void ExecuteServerScript(const std::string& function, const nlohmann::json& parameter,
                             Action<const std::string&> success, Action<const std::string&> scriptError,
                             Failure failure = {}, const CallId& id = {});

private:
    std::string token_;
    bool newlyCreated_ = false;
};

} // namespace morvex
