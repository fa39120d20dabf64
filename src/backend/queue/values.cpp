/*
 * Looks up prices, items, uses and balances in the service's answers, with 0 or null for what
 * isn't there.
 */
#include "backend/queue/values.hpp"

#include <algorithm>
#include <limits>

namespace morvex {

int CatalogItemDate::priceIn(const std::string& currency) const {
    const auto price = VirtualCurrencyPrices.find(currency);
    return price == VirtualCurrencyPrices.end() ? 0 : price->second;
}

const CatalogItemDate* findItem(const Catalog& catalog, const std::string& itemId) {
    const auto item = std::ranges::find(catalog, itemId, &CatalogItemDate::ItemId);
    // Points into `catalog`, so it is valid only while that lives unchanged.
    return item == catalog.end() ? nullptr : &*item;
}

int usesOf(const Inventory& inventory, const std::string& itemId) {
    int uses = 0;
    for (const InventoryItem& instance : inventory) {
        // An instance without a count holds -1 and must not lower the sum: 3, -1 and 2 give 5.
        if (instance.itemId == itemId) uses += std::max(instance.remainingUses, 0);
    }
    return uses;
}

int amountOf(const Balances& balances, const std::string& currency) {
    const auto balance = std::ranges::find(balances, currency, &VirtualCurrency::currency);
    return balance == balances.end() ? 0 : balance->amount;
}

int coinTotal(const Balances& balances) {
    // Added in 64 bits, as two large balances can exceed an `int`; the sum is then capped at its
    // maximum.
    const std::int64_t total = std::int64_t{amountOf(balances, kPaidCoins)} + amountOf(balances, kFreeCoins);
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

} // namespace morvex
