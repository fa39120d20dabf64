#include "backend/coins/selling.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/ledger.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

/// A copy is given up in one call and paid for in another, which the game may not live to send.
struct Sold {
    std::string account, itemId;
    int coins = 0;
    std::string giveUp, pay;
    /// The service has taken the copy, so only the payment is left.
    bool taken = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Sold, account, itemId, coins, giveUp, pay, taken)
};

const Ledger<Sold, &Sold::giveUp> unfinished("UnfinishedSales");

// A payment that the player cancels stays written down, for the next start.
void payFor(const Sold& copy, Action<> next) {
    const auto paid = [=](int) {
        unfinished.forget(copy);
        next();
    };
    const auto cancelled = [=](ErrorCode) { next(); };
    requestQueue().AddUserVirtualCurrency(copy.coins, kFreeCoins, paid, cancelled, copy.pay);
}

/// Sent again under its id, a call that the service has carried out already is answered as before. So a copy that a
/// stopped game had given up is paid for, and one that it hadn't is given up now, or kept if it can't be.
void sellEach(std::vector<Sold> copies, Action<> done) {
    if (copies.empty()) return invokeIfSet(done);
    const Sold copy = copies.front();
    copies.erase(copies.begin());
    const auto next = [=] { sellEach(copies, done); };
    if (copy.taken) return payFor(copy, next);
    const auto taken = [=] {
        unfinished.update(copy, [](Sold& written) { written.taken = true; });
        payFor(copy, next);
    };
    const auto kept = [=](ErrorCode) {
        unfinished.forget(copy);
        next();
    };
    requestQueue().ConsumeItem(copy.itemId, 1, taken, kept, copy.giveUp);
}

} // namespace

void sellForFreeCoins(const std::vector<Sale>& copies, Action<> done) {
    std::vector<Sold> sold;
    for (const Sale& each : copies) {
        sold.push_back({.account = UserDate::Instance()->AccountId,
                        .itemId = each.itemId,
                        .coins = each.coins,
                        .giveUp = CommContoller::newCallId(),
                        .pay = CommContoller::newCallId()});
    }
    // All at once: the player has seen the copies go.
    unfinished.keep(sold);
    sellEach(std::move(sold), std::move(done));
}

void settleUnfinishedSales() {
    std::vector<Sold> mine = unfinished.entriesOf(UserDate::Instance()->AccountId);
    // The coins may have been shown already, before the sale had ended.
    if (!mine.empty()) sellEach(std::move(mine), refreshCoinView);
}

} // namespace morvex
