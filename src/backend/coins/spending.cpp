#include "backend/coins/spending.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"

namespace morvex {
namespace {

// Each step queues the next with a copy of the purchase, so the queue alone keeps it alive.

void settle(const Purchase& purchase) {
    refreshCoinView();
    requestQueue().Wait(purchase.onSettled);
}

/// Ends the purchase before the charge, on too few coins or on a refused call that the player cancelled: nothing was
/// charged, and the window, which waits for the outcome, hears of it as of too few coins.
Failure refusal(const Purchase& purchase) {
    return [onRefused = purchase.onRefused](ErrorCode) { invokeIfSet(onRefused); };
}

void buy(const Purchase& purchase, int price, const char* currency, Action<> next, Failure refused) {
    const auto grant = [=](int uses) {
        // A fault in a window's handler must not keep the coins from being taken.
        guarded([&] { invokeIfSet(purchase.grant); });
        guarded([&] { invokeIfSet(purchase.onBought, Receipt{price, uses}); });
        next();
    };
    requestQueue().BuyItem(purchase.catalog, purchase.itemId, price, currency, grant, refused);
}

/// The service sells an item for one currency only. So the player is lent the price in the working currency, buys with
/// that, and pays it back in both kinds of coins. A purchase refused after the loan takes the loan back.
void buyWithBothKinds(const Purchase& purchase, int price, int free) {
    const auto payBack = [=] {
        requestQueue().SubtractVirtualCurrency(
            price - free, free, [=] { settle(purchase); }, [=](ErrorCode) { settle(purchase); });
    };
    const auto takeBack = [=](ErrorCode) {
        requestQueue().SubtractUserVirtualCurrency(
            price, kWorkingCoins, [=](int) { invokeIfSet(purchase.onRefused); }, refusal(purchase));
    };
    requestQueue().AddUserVirtualCurrency(
        price, kWorkingCoins, [=](int) { buy(purchase, price, kWorkingCoins, payBack, takeBack); }, refusal(purchase));
}

void pay(const Purchase& purchase, const CatalogItemDate& item, const Balances& balances) {
    const int price = item.priceIn(kWorkingCoins), free = amountOf(balances, kFreeCoins);
    if (free >= price) {
        buy(
            purchase, item.priceIn(kFreeCoins), kFreeCoins, [=] { settle(purchase); }, refusal(purchase));
    } else if (coinTotal(balances) >= price) {
        buyWithBothKinds(purchase, price, free);
    } else {
        invokeIfSet(purchase.onRefused);
    }
}

bool isForSale(const CatalogItemDate* item) {
    return item && item->priceIn(kWorkingCoins) > 0 && item->priceIn(kFreeCoins) > 0;
}

} // namespace

void spendCoins(Purchase purchase) {
    requestQueue().GetCatalogItems(
        purchase.catalog,
        [purchase](const Catalog& catalog) {
            const CatalogItemDate* item = findItem(catalog, purchase.itemId);
            if (!isForSale(item)) return invokeIfSet(purchase.onRefused);
            requestQueue().GetVirtualCurrency(
                [purchase, item = *item](const Balances& balances) { pay(purchase, item, balances); },
                refusal(purchase));
        },
        refusal(purchase));
}

void fetchCoinPrice(const std::string& catalog, const std::string& itemId, Action<int> show) {
    requestQueue().GetCatalogItems(catalog, [=](const Catalog& items) {
        const CatalogItemDate* item = findItem(items, itemId);
        invokeIfSet(show, isForSale(item) ? item->priceIn(kWorkingCoins) : 0);
    });
}

} // namespace morvex
