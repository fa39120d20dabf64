#include "backend/coins/spending.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/ledger.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

// Each step queues the next with a copy of the purchase, so the queue alone keeps it alive.

/// A purchase with both kinds of coins takes three calls, which the game may not live to finish.
struct Owed {
    std::string account;
    int price = 0, paid = 0, free = 0;
    std::string pay, lend, takeBack, refundPaid, refundFree;
    /// The loan was made, and the item not bought with it.
    bool lent = false;
    /// The purchase is being taken back: it can only end with nothing charged.
    bool undoing = false;
    /// The calls that have given back. None is sent again: the service forgets its answers after a while.
    std::vector<std::string> givenBack;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Owed, account, price, paid, free, pay, lend, takeBack, refundPaid,
                                                refundFree, lent, undoing, givenBack)
};

const Ledger<Owed, &Owed::pay> unfinished("UnfinishedPurchases");

Owed owedFor(int price, int free) {
    const auto id = [] { return CommContoller::newCallId(); };
    return {.account = UserDate::Instance()->AccountId,
            .price = price,
            .paid = price - free,
            .free = free,
            .pay = id(),
            .lend = id(),
            .takeBack = id(),
            .refundPaid = id(),
            .refundFree = id()};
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

/// Gives back what was charged. Cancelled, a step stays written down for the next start.
void undo(Owed owed, Action<> done) {
    owed.undoing = true;
    unfinished.keep(owed);
    const auto allDone = std::make_shared<bool>(true);
    giveBack(owed, owed.takeBack, owed.lent ? -owed.price : 0, kWorkingCoins, allDone);
    giveBack(owed, owed.refundPaid, owed.paid, kPaidCoins, allDone);
    giveBack(owed, owed.refundFree, owed.free, kFreeCoins, allDone);
    requestQueue().Wait([=] {
        if (*allDone) unfinished.forget(owed);
        refreshCoinView();
        invokeIfSet(done);
    });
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

/// After a stop in the middle: the item was bought if the loan has been spent. Then the purchase is whole; else it is
/// taken back.
void endUnfinished(Owed owed) {
    if (owed.undoing) return undo(owed, {});
    charge(
        owed,
        [=](int lentBalance) mutable {
            requestQueue().GetUserVirtualCurrency(kWorkingCoins, [=](int working) mutable {
                if (working < lentBalance) return unfinished.forget(owed);
                owed.lent = true;
                undo(owed, {});
            });
        },
        [](Refusal) {});
}

void settle(const Purchase& purchase) {
    refreshCoinView();
    requestQueue().Wait(purchase.onSettled);
}

void buy(const Purchase& purchase, int price, const char* currency, Action<> next, Failure refused) {
    const auto grant = [=](int uses) {
        next();
        // A fault in a window's handler must not keep the purchase from its end.
        guarded([&] { invokeIfSet(purchase.grant); });
        guarded([&] { invokeIfSet(purchase.onBought, Receipt{price, uses}); });
        settle(purchase);
    };
    requestQueue().BuyItem(purchase.catalog, purchase.itemId, price, currency, grant, refused);
}

Failure refusal(const Purchase& purchase) {
    return [onRefused = purchase.onRefused](ErrorCode code) { invokeIfSet(onRefused, causeOf(code)); };
}

/// The service sells an item for one currency only. So the player pays in both kinds of coins, is lent the price in
/// the working currency, and buys with that. Whatever is refused after the payment is given back.
void buyWithBothKinds(const Purchase& purchase, int price, int free) {
    const Owed owed = owedFor(price, free);
    unfinished.keep(owed);
    const auto refused = [onRefused = purchase.onRefused](Refusal why) { invokeIfSet(onRefused, why); };
    const auto buyWithLoan = [=](int) {
        const auto takeBack = [=](ErrorCode code) {
            Owed loan = owed;
            loan.lent = true;
            undo(loan, [=] { refused(causeOf(code)); });
        };
        buy(
            purchase, price, kWorkingCoins, [=] { unfinished.forget(owed); }, takeBack);
    };
    charge(owed, buyWithLoan, refused);
}

void pay(const Purchase& purchase, const CatalogItemDate& item, const Balances& balances) {
    const int price = item.priceIn(kWorkingCoins), free = amountOf(balances, kFreeCoins);
    if (free >= price) {
        buy(
            purchase, item.priceIn(kFreeCoins), kFreeCoins, [] {}, refusal(purchase));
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

void spendCoins(Purchase purchase) {
    requestQueue().GetCatalogItems(
        purchase.catalog,
        [purchase](const Catalog& catalog) {
            const CatalogItemDate* item = findItem(catalog, purchase.itemId);
            if (!isForSale(item)) return invokeIfSet(purchase.onRefused, Refusal::NotForSale);
            requestQueue().GetVirtualCurrency(
                [purchase, item = *item](const Balances& balances) { pay(purchase, item, balances); },
                refusal(purchase));
        },
        refusal(purchase));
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
