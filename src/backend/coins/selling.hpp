#pragma once

#include "backend/queue/values.hpp"

namespace morvex {

/// One copy of an item, given up for free coins.
struct Sale {
    std::string itemId;
    int coins = 0;
};

/// Gives up the copies one after the other, and pays for each as soon as the service has taken it; a copy that it
/// doesn't take brings nothing. Once begun, a sale runs to its end through any number of retries, also when the game
/// stops in the middle of it: each copy ends given up and paid for, or still held. `done` runs at the end.
void sellForFreeCoins(const std::vector<Sale>& copies, Action<> done);

/// Ends what a sale of this profile's account left unfinished when the game stopped.
void settleUnfinishedSales();

} // namespace morvex
