#include "backend/coins/spending.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/ledger.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

// Each step queues the next with a copy of the purchase, so the queue alone keeps it alive.

/// A purchase, from before its first call until all of it is kept: the service's sale, and what the game makes of it.
/// Entries written before the item was named are purchases with both kinds of coins, and are ended as they always were.
struct Owed {
    std::string account;
    int price = 0, paid = 0, free = 0;
    /// The entry's id. A purchase with both kinds of coins also pays under it.
    std::string pay;
    std::string lend, takeBack, refundPaid, refundFree;
    /// The loan was made, and the item not bought with it.
    bool lent = false;
    /// The purchase is being taken back: it can only end with nothing charged.
    bool undoing = false;
    /// The calls that have given back. None is sent again: the service forgets its answers after a while.
    std::vector<std::string> givenBack;

    std::string catalog, itemId;
    /// Bought in one call with free coins, under `buy`; the others pay, borrow, and buy with the loan under `buy`.
    bool freeOnly = false;
    std::string buy;
    /// The service has sold the item.
    bool bought = false;
    /// Given back unless used in the run that bought it.
    bool untilUsed = false;
    /// The id of the call that the grant makes of the item: the consume of the uses it took, or the item's return.
    std::string grant;
    /// The game has made its part, which took `grantUses` uses of the item.
    bool granted = false;
    int grantUses = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Owed, account, price, paid, free, pay, lend, takeBack, refundPaid,
                                                refundFree, lent, undoing, givenBack, catalog, itemId, freeOnly, buy,
                                                bought, untilUsed, grant, granted, grantUses)
};

const Ledger<Owed, &Owed::pay> unfinished("UnfinishedPurchases");

struct Keeper {
    Ref<Referable> owner;
    std::function<int()> make;
};

std::map<std::string, Keeper>& keepers() {
    static std::map<std::string, Keeper> byItem;
    return byItem;
}

const Keeper* keeperOf(const std::string& itemId) {
    const auto found = keepers().find(itemId);
    return found != keepers().end() && found->second.owner && found->second.make ? &found->second : nullptr;
}

Owed owedFor(const Purchase& purchase, int price, int free) {
    const auto id = [] { return CommContoller::newCallId(); };
    return {.account = UserDate::Instance()->AccountId,
            .price = price,
            .paid = price - free,
            .free = free,
            .pay = id(),
            .lend = id(),
            .takeBack = id(),
            .refundPaid = id(),
            .refundFree = id(),
            .catalog = purchase.catalog,
            .itemId = purchase.itemId,
            .buy = id(),
            .untilUsed = purchase.untilUsed,
            .grant = id()};
}

Refusal causeOf(ErrorCode code) {
    return code == ErrorCode::InsufficientFunds ? Refusal::TooFewCoins : Refusal::Cancelled;
}

void noteGivenBack(const Owed& owed, const std::string& callId) {
    unfinished.update(owed, [&](Owed& written) { written.givenBack.push_back(callId); });
}

/// One call that gives back: the loan when `amount` is negative, else coins.
void giveBack(const Owed& owed, const std::string& callId, int amount, const std::string& currency,
              const std::shared_ptr<bool>& allDone) {
    if (amount == 0 || std::ranges::count(owed.givenBack, callId) > 0) return;
    const Action<int> noted = [=](int) { noteGivenBack(owed, callId); };
    const Failure failed = [allDone](ErrorCode) { *allDone = false; };
    amount < 0 ? requestQueue().SubtractUserVirtualCurrency(-amount, currency, noted, failed, callId)
               : requestQueue().AddUserVirtualCurrency(amount, currency, noted, failed, callId);
}

/// A bought item goes back before its coins. One that is no longer held was used after all, so its coins stay paid.
void returnItem(const Owed& owed, Action<> thenGiveBack) {
    if (!owed.bought || std::ranges::count(owed.givenBack, owed.grant) > 0) return thenGiveBack();
    const auto returned = [=] {
        noteGivenBack(owed, owed.grant);
        thenGiveBack();
    };
    const auto kept = [=](ErrorCode code) {
        if (code == ErrorCode::ItemNotHeld) unfinished.forget(owed);
    };
    requestQueue().ConsumeItem(owed.itemId, 1, returned, kept, owed.grant);
}

/// Gives back what was charged. Cancelled, a step stays written down for the next start.
void undo(Owed owed, Action<> done) {
    owed.undoing = true;
    unfinished.keep(owed);
    returnItem(owed, [=] {
        const auto allDone = std::make_shared<bool>(true);
        giveBack(owed, owed.takeBack, owed.lent ? -owed.price : 0, kWorkingCoins, allDone);
        giveBack(owed, owed.refundPaid, owed.paid, kPaidCoins, allDone);
        giveBack(owed, owed.refundFree, owed.free, kFreeCoins, allDone);
        requestQueue().Wait([=] {
            if (*allDone) unfinished.forget(owed);
            refreshCoinView();
            invokeIfSet(done);
        });
    });
}

/// Sends the consume of the uses that the game's part took, again under its id if the game stopped before its answer.
void consumeGranted(const Owed& owed) {
    if (owed.grantUses <= 0) return unfinished.forget(owed);
    const auto done = [=] { unfinished.forget(owed); };
    // Cancelled, it is sent again at the next start.
    const auto failed = [=](ErrorCode code) {
        if (code == ErrorCode::ItemNotHeld) unfinished.forget(owed);
    };
    requestQueue().ConsumeItem(owed.itemId, owed.grantUses, done, failed, owed.grant);
}

/// The game's part and its consume are written down in the frame in which it is made.
void makeGrant(Owed owed, const Keeper& keeper) {
    owed.grantUses = keeper.make();
    owed.granted = true;
    unfinished.keep(owed);
    consumeGranted(owed);
}

/// What is left once the service has sold the item.
void endBought(Owed owed) {
    owed.bought = true;
    if (owed.untilUsed) return unfinished.keep(owed);
    if (owed.granted) return consumeGranted(owed);
    if (const Keeper* keeper = keeperOf(owed.itemId)) return makeGrant(owed, *keeper);
    unfinished.forget(owed);
}

/// At the start after a stop: a purchase whose item was to be used in the run that bought it is taken back.
void settleBought(Owed owed) {
    owed.bought = true;
    owed.untilUsed ? undo(owed, {}) : endBought(owed);
}

/// Takes the coins, then lends the price in working coins; `lent` gets the balance that the loan left. The coins go
/// first: too few of them is the likely refusal, and it then leaves nothing to give back.
void charge(Owed owed, Action<int> lent, Action<Refusal> refused) {
    const auto lend = [=] {
        const auto failed = [=](ErrorCode code) { undo(owed, [=] { refused(causeOf(code)); }); };
        requestQueue().AddUserVirtualCurrency(owed.price, kWorkingCoins, lent, failed, owed.lend);
    };
    const auto failed = [=](ErrorCode code) {
        unfinished.forget(owed);
        refused(causeOf(code));
    };
    requestQueue().SubtractVirtualCurrency(owed.paid, owed.free, lend, failed, owed.pay);
}

/// After a stop in the middle of a purchase with both kinds of coins: the item was bought if the loan has been spent.
/// Else it is taken back.
void endUnfinishedLoan(Owed owed) {
    charge(
        owed,
        [=](int lentBalance) mutable {
            requestQueue().GetUserVirtualCurrency(kWorkingCoins, [=](int working) mutable {
                if (working < lentBalance) return owed.itemId.empty() ? unfinished.forget(owed) : settleBought(owed);
                owed.lent = true;
                undo(owed, {});
            });
        },
        [](Refusal) {});
}

/// After a stop in the middle of a purchase with free coins: its one call is sent again under its id, which the service
/// carries out once. So it ends bought, unless the coins have gone meanwhile.
void endUnfinishedWithFreeCoins(const Owed& owed) {
    requestQueue().BuyItem(
        owed.catalog, owed.itemId, owed.free, kFreeCoins, [=](int) { settleBought(owed); },
        [=](ErrorCode code) {
            if (code == ErrorCode::InsufficientFunds) unfinished.forget(owed);
        },
        owed.buy);
}

void endUnfinished(const Owed& owed) {
    if (owed.undoing) return undo(owed, {});
    if (owed.bought) return settleBought(owed);
    owed.freeOnly ? endUnfinishedWithFreeCoins(owed) : endUnfinishedLoan(owed);
}

void settle(const Purchase& purchase) {
    refreshCoinView();
    requestQueue().Wait(purchase.onSettled);
}

/// The item is bought: what is owed is written down, then made, then shown.
void grantAndShow(const Purchase& purchase, const Owed& owed, int uses) {
    endBought(owed);
    const Receipt receipt{owed.freeOnly ? owed.free : owed.price, uses, owed.pay};
    // A fault in a window's handler must not keep the purchase from its end.
    guarded([&] { invokeIfSet(purchase.grant, receipt); });
    guarded([&] { invokeIfSet(purchase.onBought, receipt); });
    settle(purchase);
}

/// A refused sale ends the purchase; a cancelled one ends it too, unless what it may have bought is given back.
void buyWithFreeCoins(const Purchase& purchase, int price, int free) {
    Owed owed = owedFor(purchase, price, free);
    owed.freeOnly = true;
    owed.paid = 0;
    unfinished.keep(owed);
    const auto refused = [=, onRefused = purchase.onRefused](ErrorCode code) {
        if (code == ErrorCode::InsufficientFunds || !owed.untilUsed) unfinished.forget(owed);
        invokeIfSet(onRefused, causeOf(code));
    };
    requestQueue().BuyItem(
        purchase.catalog, purchase.itemId, free, kFreeCoins, [=](int uses) { grantAndShow(purchase, owed, uses); },
        refused, owed.buy);
}

/// The service sells an item for one currency only. So the player pays in both kinds of coins, is lent the price in
/// the working currency, and buys with that. Whatever is refused after the payment is given back.
void buyWithBothKinds(const Purchase& purchase, int price, int free) {
    const Owed owed = owedFor(purchase, price, free);
    unfinished.keep(owed);
    const auto refused = [onRefused = purchase.onRefused](Refusal why) { invokeIfSet(onRefused, why); };
    const auto buyWithLoan = [=](int) {
        const auto takeBack = [=](ErrorCode code) {
            Owed loan = owed;
            loan.lent = true;
            undo(loan, [=] { refused(causeOf(code)); });
        };
        requestQueue().BuyItem(
            purchase.catalog, purchase.itemId, price, kWorkingCoins,
            [=](int uses) { grantAndShow(purchase, owed, uses); }, takeBack, owed.buy);
    };
    charge(owed, buyWithLoan, refused);
}

void pay(const Purchase& purchase, const CatalogItemDate& item, const Balances& balances) {
    const int price = item.priceIn(kWorkingCoins), free = amountOf(balances, kFreeCoins);
    if (free >= price) {
        buyWithFreeCoins(purchase, price, item.priceIn(kFreeCoins));
    } else if (coinTotal(balances) >= price) {
        buyWithBothKinds(purchase, price, free);
    } else {
        invokeIfSet(purchase.onRefused, Refusal::TooFewCoins);
    }
}

bool isForSale(const CatalogItemDate* item) {
    return item && item->priceIn(kWorkingCoins) > 0 && item->priceIn(kFreeCoins) > 0;
}

} // namespace

std::string refusalTextKey(Refusal why, std::string_view tooFewCoins) {
    switch (why) {
    case Refusal::TooFewCoins: return std::string(tooFewCoins);
    case Refusal::NotForSale: return "Purchase/Pop/NotForSale";
    case Refusal::Cancelled: return "Purchase/Pop/Cancelled";
    }
    return std::string(tooFewCoins);
}

std::string refusalTextWithCode(std::string_view textKey, ErrorCode code) {
    return textOf(textKey, service::nameOf(code));
}

void spendCoins(Purchase purchase) {
    requestQueue().GetCatalogItems(
        purchase.catalog,
        [purchase](const Catalog& catalog) {
            const CatalogItemDate* item = findItem(catalog, purchase.itemId);
            if (!isForSale(item)) return invokeIfSet(purchase.onRefused, Refusal::NotForSale);
            requestQueue().GetVirtualCurrency(
                [purchase, item = *item](const Balances& balances) { pay(purchase, item, balances); },
                [onRefused = purchase.onRefused](ErrorCode code) { invokeIfSet(onRefused, causeOf(code)); });
        },
        [onRefused = purchase.onRefused](ErrorCode code) { invokeIfSet(onRefused, causeOf(code)); });
}

void keepOnPurchase(const std::string& itemId, Referable& owner, std::function<int()> make) {
    keepers()[itemId] = {owner, std::move(make)};
}

void purchaseUsed(const std::string& purchase) {
    unfinished.forget({.pay = purchase});
}

void settleUnfinishedPurchases() {
    for (const Owed& owed : unfinished.entriesOf(UserDate::Instance()->AccountId)) endUnfinished(owed);
}

void fetchCoinPrice(const std::string& catalog, const std::string& itemId, Action<int> show) {
    requestQueue().GetCatalogItems(catalog, [=](const Catalog& items) {
        const CatalogItemDate* item = findItem(items, itemId);
        invokeIfSet(show, isForSale(item) ? item->priceIn(kWorkingCoins) : 0);
    });
}

} // namespace morvex
