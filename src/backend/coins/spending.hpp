#pragma once

#include "backend/queue/values.hpp"

namespace morvex {

/// Why a purchase ended without the item. Nothing was charged then.
enum class Refusal {
    TooFewCoins,
    NotForSale, ///< The catalog lacks the item, or a price for it in both kinds of coins.
    Cancelled,  ///< The service refused a call, and the player cancelled it.
};

/// What tells the player why: `tooFewCoins`, the window's own text key, or a key that all windows share.
std::string refusalTextKey(Refusal why, std::string_view tooFewCoins);

struct Receipt {
    int price = 0; ///< In coins.
    int uses = 0;  ///< What the player now holds of the item.
};

/// One catalog item to be bought for coins. All callbacks may be left out; they are listed in the order they run.
struct Purchase {
    std::string catalog;
    std::string itemId;
    /// What the player is owed. Don't tie it to a window: it must run even if the scene is gone by then.
    Action<> grant;
    /// For the window to show the success.
    Action<const Receipt&> onBought;
    /// The coins are taken, the coin view shows it, and what `grant` and `onBought` queued has ended.
    Action<> onSettled;
    /// Instead of all the above, with the cause.
    Action<Refusal> onRefused;
};

/// The one spending rule: free coins go first and paid ones make up the rest. Once begun, a purchase runs to its end
/// through any number of retries, and charges and grants once: it ends with the item paid for, or with nothing
/// charged, also when it is cancelled or the game stops in the middle of it.
///
///     spendCoins({.catalog = "Continue", .itemId = "Continue",
///                 .onBought = tied(*this, &ContinueWindowController::NowContinue),
///                 .onRefused = tied(*this, &ContinueWindowController::CanNotBuy)});
void spendCoins(Purchase purchase);

/// Ends what a purchase of this profile's account left unfinished when the game stopped: the item paid for, or the
/// coins given back. Part of `settleUnfinishedDeals`.
void settleUnfinishedPurchases();

/// Hands on an item's price in coins, for a window to show; 0 if it isn't for sale.
void fetchCoinPrice(const std::string& catalog, const std::string& itemId, Action<int> show);

} // namespace morvex
