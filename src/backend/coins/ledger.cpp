/*
 * Settles unfinished purchases, then sales, then owed uses, each from its own ledger.
 */
#include "backend/coins/ledger.hpp"

#include "backend/coins/owed_uses.hpp"
#include "backend/coins/selling.hpp"
#include "backend/coins/spending.hpp"

namespace morvex {

void settleUnfinishedDeals() {
    settleUnfinishedPurchases();
    settleUnfinishedSales();
    consumeOwedUses();
}

} // namespace morvex
