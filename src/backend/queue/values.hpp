#pragma once

#include "service/error_code.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The service's answers as the game knows them. Only BackendManager fills them.
namespace morvex {

using service::ErrorCode;

/// A callback, skipped if empty. Answers outlive scenes: a component passes `tied(*this, ...)`.
template <class... Args>
using Action = std::function<void(Args...)>;
using Failure = Action<ErrorCode>;

template <class... Args, class... Values>
void invokeIfSet(const Action<Args...>& action, Values&&... values) {
    if (action) action(std::forward<Values>(values)...);
}

using TextsByKey = std::map<std::string, std::string>;

enum class Permission { Private = 0, Public = 1 };

inline constexpr const char* kPaidCoins = "MC";
inline constexpr const char* kFreeCoins = "MF";
/// Only carries a payment that free coins alone don't cover.
inline constexpr const char* kWorkingCoins = "WM";

struct LeaderboardDate {
    std::string AccountId;
    int Position = 0;        ///< From 1.
    std::string DisplayName; ///< Empty if the player has none.
    int StatValue = 0;
};

struct NewsDate {
    std::chrono::sys_seconds Timestamp;
    std::string Title;
    std::string Body;
};

struct CatalogItemDate {
    std::string ItemId;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    std::map<std::string, int> VirtualCurrencyPrices;

    /// 0 if it isn't sold for that currency. The price that a player is shown is the one in `kWorkingCoins`.
    int priceIn(const std::string& currency = kWorkingCoins) const;
};

struct InventoryItem {
    std::string catalogVersiton;
    std::string itemId;
    std::string DisplayName;
    int remainingUses = -1; ///< -1 if the instance carries no count.
};

struct VirtualCurrency {
    std::string currency;
    int amount = 0;
};

using Leaderboard = std::vector<LeaderboardDate>;
using NewsList = std::vector<NewsDate>;
using Catalog = std::vector<CatalogItemDate>;
using Inventory = std::vector<InventoryItem>;
using Balances = std::vector<VirtualCurrency>;

/// Null if the catalog has no such item.
const CatalogItemDate* findItem(const Catalog& catalog, const std::string& itemId);
/// The uses of all instances of an item together.
int usesOf(const Inventory& inventory, const std::string& itemId);
int amountOf(const Balances& balances, const std::string& currency);
/// Paid and free coins as the one number that the player sees.
int coinTotal(const Balances& balances);

} // namespace morvex
