#pragma once

#include "backend/queue/values.hpp"
#include "engine/core/ref.hpp"

namespace morvex {

/// Why a purchase ended without the item. Nothing was charged then.
enum class Refusal {
    TooFewCoins,
    NotForSale, ///< The catalog lacks the item, or a price for it in both kinds of coins.
    Cancelled,  ///< The service refused a call, and the player cancelled it.
};

/// What tells the player why: `tooFewCoins`, the window's own text key, or a key that all windows share.
std::string refusalTextKey(Refusal why, std::string_view tooFewCoins);
/// The words of a window's refusal with the code beneath, as the error panel gives it, for whoever the player asks for
/// help: for what was paid for and can't be had, or a catalog with nothing for sale.
std::string refusalTextWithCode(std::string_view textKey, ErrorCode code);

struct Receipt {
    int price = 0; ///< In coins.
    int uses = 0;  ///< What the player now holds of the item.
    /// The purchase's own id, for `purchaseUsed`.
    std::string purchase;
};

/// One catalog item to be bought for coins. All callbacks may be left out; they are listed in the order they run.
struct Purchase {
    std::string catalog;
    std::string itemId;
    /// What the player is owed beside the item. Don't tie it to a window: it must run even if the scene is gone by
    /// then. A stop of the game may lose it, so it may only make what the next start works out again from what the
    /// service holds; what only the game keeps is the item's `keepOnPurchase`.
    Action<const Receipt&> grant;
    /// For the window to show the success.
    Action<const Receipt&> onBought;
    /// The coins are taken, the coin view shows it, and what `grant` and `onBought` queued has ended.
    Action<> onSettled;
    /// Instead of all the above, with the cause.
    Action<Refusal> onRefused;
    /// The item is used up at a moment that a stop of the game would lose, a continue in a play: unless `purchaseUsed`
    /// is called in this run, the next start takes the item back and gives the coins back.
    bool untilUsed = false;
};

/// The one spending rule: free coins go first and paid ones make up the rest. Once begun, a purchase runs to its end
/// through any number of retries, and charges and grants once: it ends with the item paid for and granted, or with
/// nothing charged, also when it is cancelled or the game stops in any frame of it. It is written down before its first
/// call, with the ids of all the calls that it and its grant may make, and struck out once all of it is kept.
///
///     spendCoins({.catalog = "Continue", .itemId = "Continue", .untilUsed = true,
///                 .onBought = tied(*this, &ContinueWindowController::NowContinue),
///                 .onRefused = tied(*this, &ContinueWindowController::CanNotBuy)});
void spendCoins(Purchase purchase);

/// What the game itself makes of an item that the service has sold, where that is more than what the service holds: the
/// lives that a refill fills. `make` makes it once a purchase, in the frame in which the sale is known, and returns how
/// many uses of the item it took; those are consumed under an id that is written down with the purchase in that same
/// frame, so the effect and its consume happen once, together. For a purchase that the game did not live to grant,
/// `make` runs at the next start, after the login and before the player's data has come: it keeps its effect where the
/// start will read it. Dropped with `owner`, or by an empty `make`. It must be there before the login, which settles.
void keepOnPurchase(const std::string& itemId, Referable& owner, std::function<int()> make);

/// The item of an `untilUsed` purchase has been used: the purchase is whole.
void purchaseUsed(const std::string& purchase);

/// Ends what a purchase of this profile's account left unfinished when the game stopped: the item paid for and
/// granted, or the coins given back. Part of `settleUnfinishedDeals`.
void settleUnfinishedPurchases();

/// Hands on an item's price in coins, for a window to show; 0 if it isn't for sale.
void fetchCoinPrice(const std::string& catalog, const std::string& itemId, Action<int> show);

} // namespace morvex
