/*
 * Records used-up items in a ledger and sends their consumes from it. Recording sends nothing;
 * consumeOwedUses() does, for the current account only.
 */
#include "backend/coins/owed_uses.hpp"

#include "backend/coins/ledger.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

struct OwedUse {
    std::string account, itemId;
    int count = 0;
    std::string consume;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OwedUse, account, itemId, count, consume)
};

const Ledger<OwedUse, &OwedUse::consume> owed("OwedUses");

} // namespace

void oweUse(const std::string& itemId, int count) {
    // Each call gets a new id, so two uses of one item stay two entries.
    owed.keep(OwedUse{.account = UserDate::Instance()->AccountId,
                      .itemId = itemId,
                      .count = count,
                      .consume = CommContoller::newCallId()});
}

void consumeOwedUses() {
    // The loop runs over a copy, so striking out entries doesn't disturb it.
    for (const OwedUse& use : owed.entriesOf(UserDate::Instance()->AccountId)) {
        const auto consumed = [=] { owed.forget(use); };
        // One that is no longer held was used up otherwise: nothing is left to take.
        const auto failed = [=](ErrorCode code) {
            // After any other error the entry stays, to be sent again under the same id.
            if (code == ErrorCode::ItemNotHeld) owed.forget(use);
        };
        requestQueue().ConsumeItem(use.itemId, use.count, consumed, failed, use.consume);
    }
}

} // namespace morvex
