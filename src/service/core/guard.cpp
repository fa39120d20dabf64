/*
 * Decides whether a new account or a password check may go ahead, from counts of recent events and
 * of the checks now running. Each request is first held against the limits for the caller's keys
 * and, for passwords, the holder; only once all of them pass is it recorded, under the same lock.
 * A Check is made before the password is checked, told of a wrong one while it lives, and gives
 * its slot back when destroyed.
 */
#include "service/core/guard.hpp"

#include <algorithm>

namespace morvex::service {

int RecentEvents::count(const std::string& key, Clock::time_point now) {
    forget(now);
    // A lookup by find leaves no entry behind for a key without events.
    const auto found = counts_.find(key);
    return found == counts_.end() ? 0 : found->second;
}

void RecentEvents::add(const std::string& key, Clock::time_point now) {
    forget(now);
    // A map's iterators stay valid while other keys come and go, so the event can keep this one
    // and needs no second lookup when it leaves.
    const auto counted = counts_.try_emplace(key, 0).first;
    ++counted->second;
    events_.emplace_back(now, counted);
}

void RecentEvents::forget(Clock::time_point now) {
    // An event exactly one window old no longer counts: with a window of 60 seconds, one from
    // second 0 counts at 59 and is gone at 60.
    while (!events_.empty() && events_.front().first <= now - window_) {
        const auto counted = events_.front().second;
        // The count equals the number of queued events that point to the entry, so at 0 no other
        // event still holds this iterator.
        if (--counted->second == 0) counts_.erase(counted);
        events_.pop_front();
    }
}

namespace {

std::string fromThere(const std::string& holder, const std::string& caller) {
    return holder + " from " + caller;
}

bool below(RecentEvents& events, const std::string& key, long long most, RecentEvents::Clock::time_point now) {
    // The limit itself is the last one let through: with a limit of 10, the tenth event finds 9
    // and passes, the eleventh finds 10 and doesn't.
    return events.count(key, now) < most;
}

} // namespace

Guard::Guard(const Limits& limits)
    : limits_(limits), addressChecks_(limits.passwordsCounted), addressFailures_(limits.passwordsCounted),
      holderChecksFromAddress_(limits.passwordsCounted), holderFailuresFromAddress_(limits.passwordsCounted),
      holderFailures_(limits.passwordsCounted) {}

void Guard::admitNewAccount(const std::string& address, Clock::time_point now) {
    const auto callers = keysOf(address, limits_.prefixShares);
    const std::scoped_lock lock(mutex_);
    // All keys are tested before one is counted. In a single loop, a refusal by a wider prefix
    // would still use up the share of the narrower ones.
    for (const auto& caller : callers)
        require(below(accounts_, caller.key, caller.limit(limits_.accountsPerAddressPerMinute), now),
                ErrorCode::TooManyRequests);
    for (const auto& caller : callers) accounts_.add(caller.key, now);
}

// The game's own process, with no address, is one caller.
Guard::Check::Check(Guard& guard, const std::string& address, std::string holder, Clock::time_point now)
    : guard_(guard),
      callers_(address.empty() ? std::vector<CallerKey>{{"", 1}} : keysOf(address, guard.limits_.prefixShares)),
      holder_(std::move(holder)), now_(now) {
    const std::scoped_lock lock(guard_.mutex_);
    // If this throws, nothing has been counted yet, and the destructor of the unfinished object
    // doesn't run, so no slot is given back that was never taken.
    guard_.admit(callers_, holder_, now_);
    ++guard_.checksRunning_;
    for (const auto& [caller, share] : callers_) {
        guard_.holderChecksFromAddress_.add(fromThere(holder_, caller), now_);
        if (caller.empty()) continue;
        guard_.addressChecks_.add(caller, now_);
        ++guard_.checksRunningFrom_[caller];
    }
}

Guard::Check::~Check() {
    const std::scoped_lock lock(guard_.mutex_);
    --guard_.checksRunning_;
    for (const auto& [caller, share] : callers_)
        if (!caller.empty() && --guard_.checksRunningFrom_[caller] == 0) guard_.checksRunningFrom_.erase(caller);
}

void Guard::Check::passwordWasWrong() {
    const std::scoped_lock lock(guard_.mutex_);
    // Added once, outside the loop: the holder's total has no caller in its key, and one wrong
    // password would otherwise count once for each prefix.
    guard_.holderFailures_.add(holder_, now_);
    for (const auto& [caller, share] : callers_) {
        guard_.holderFailuresFromAddress_.add(fromThere(holder_, caller), now_);
        if (!caller.empty()) guard_.addressFailures_.add(caller, now_);
    }
}

// The slots that run at once are not shared out by prefix: one subscriber, from however many /64s, takes half.
void Guard::admit(const std::vector<CallerKey>& callers, const std::string& holder, Clock::time_point now) {
    bool may = checksRunning_ < limits_.passwordChecksAtOnce &&
               below(holderFailures_, holder, limits_.passwordFailuresPerEmailFromAll, now);
    for (const auto& caller : callers) {
        const std::string holderFromThere = fromThere(holder, caller.key);
        may = may &&
              below(holderChecksFromAddress_, holderFromThere, caller.limit(limits_.passwordChecksPerHolder), now) &&
              below(holderFailuresFromAddress_, holderFromThere, caller.limit(limits_.passwordFailuresPerEmail), now);
        if (caller.key.empty()) continue;
        // Looked up by find, since operator[] would leave an entry for a refused caller that no
        // Check would erase.
        const auto running = checksRunningFrom_.find(caller.key);
        const int runningFromThere = running == checksRunningFrom_.end() ? 0 : running->second;
        // Half of 2 slots is 1. The lower bound of 1 matters when only one slot is configured:
        // half would round to 0 and refuse each caller that has an address.
        may = may && below(addressChecks_, caller.key, caller.limit(limits_.passwordChecksPerAddress), now) &&
              below(addressFailures_, caller.key, caller.limit(limits_.passwordFailuresPerAddress), now) &&
              runningFromThere < std::max(1, limits_.passwordChecksAtOnce / 2);
    }
    require(may, ErrorCode::TooManyRequests);
}

// The service takes e-mail addresses without regard to case.
std::string Guard::emailHolder(const std::string& email) {
    std::string key = "email " + email;
    // The byte is taken as unsigned because std::tolower is undefined for negative values, which
    // bytes beyond ASCII can be as plain char.
    std::ranges::transform(key, key.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return key;
}

std::string Guard::accountHolder(AccountId account) {
    return "account " + std::to_string(account);
}

std::size_t Guard::recordsHeld() {
    const std::scoped_lock lock(mutex_);
    std::size_t held = checksRunningFrom_.size();
    // Reading the sizes forgets nothing, so events past their window are included until the next
    // count or add on the same counter.
    for (const RecentEvents* events : {&accounts_, &addressChecks_, &addressFailures_, &holderChecksFromAddress_,
                                       &holderFailuresFromAddress_, &holderFailures_})
        held += events->size();
    return held;
}

} // namespace morvex::service
