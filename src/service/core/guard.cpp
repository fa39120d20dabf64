#include "service/core/guard.hpp"

#include <algorithm>

namespace morvex::service {

int RecentEvents::count(const std::string& key, Clock::time_point now) {
    forget(now);
    const auto found = counts_.find(key);
    return found == counts_.end() ? 0 : found->second;
}

void RecentEvents::add(const std::string& key, Clock::time_point now) {
    forget(now);
    const auto counted = counts_.try_emplace(key, 0).first;
    ++counted->second;
    events_.emplace_back(now, counted);
}

void RecentEvents::forget(Clock::time_point now) {
    while (!events_.empty() && events_.front().first <= now - window_) {
        const auto counted = events_.front().second;
        if (--counted->second == 0) counts_.erase(counted);
        events_.pop_front();
    }
}

Guard::Guard(const Limits& limits)
    : limits_(limits), addressChecks_(limits.passwordsCounted), addressFailures_(limits.passwordsCounted),
      holderChecksFromAddress_(limits.passwordsCounted), holderFailuresFromAddress_(limits.passwordsCounted),
      holderFailures_(limits.passwordsCounted) {}

void Guard::admitNewAccount(const std::string& address, Clock::time_point now) {
    if (address.empty()) return;
    const std::scoped_lock lock(mutex_);
    require(accounts_.count(address, now) < limits_.accountsPerAddressPerMinute, ErrorCode::TooManyRequests);
    accounts_.add(address, now);
}

// The game's own process, with no address, is one caller.
Guard::Check::Check(Guard& guard, const std::string& address, std::string holder, Clock::time_point now)
    : guard_(guard), address_(address), holder_(std::move(holder)), holderFromAddress_(holder_ + " from " + address),
      now_(now) {
    const std::scoped_lock lock(guard_.mutex_);
    guard_.admit(address_, holder_, holderFromAddress_, now_);
    guard_.holderChecksFromAddress_.add(holderFromAddress_, now_);
    ++guard_.checksRunning_;
    if (address_.empty()) return;
    guard_.addressChecks_.add(address_, now_);
    ++guard_.checksRunningFrom_[address_];
}

Guard::Check::~Check() {
    const std::scoped_lock lock(guard_.mutex_);
    --guard_.checksRunning_;
    if (!address_.empty() && --guard_.checksRunningFrom_[address_] == 0) guard_.checksRunningFrom_.erase(address_);
}

void Guard::Check::passwordWasWrong() {
    const std::scoped_lock lock(guard_.mutex_);
    guard_.holderFailuresFromAddress_.add(holderFromAddress_, now_);
    guard_.holderFailures_.add(holder_, now_);
    if (!address_.empty()) guard_.addressFailures_.add(address_, now_);
}

void Guard::admit(const std::string& address, const std::string& holder, const std::string& holderFromAddress,
                  Clock::time_point now) {
    const auto below = [&](RecentEvents& events, const std::string& key, int most) {
        return events.count(key, now) < most;
    };
    const auto running = checksRunningFrom_.find(address);
    const int runningFromAddress = running == checksRunningFrom_.end() ? 0 : running->second;
    const bool holderMay = below(holderChecksFromAddress_, holderFromAddress, limits_.passwordChecksPerHolder) &&
                           below(holderFailuresFromAddress_, holderFromAddress, limits_.passwordFailuresPerEmail) &&
                           below(holderFailures_, holder, limits_.passwordFailuresPerEmailFromAll);
    const bool addressMay = address.empty() || (below(addressChecks_, address, limits_.passwordChecksPerAddress) &&
                                                below(addressFailures_, address, limits_.passwordFailuresPerAddress) &&
                                                runningFromAddress < std::max(1, limits_.passwordChecksAtOnce / 2));
    require(holderMay && addressMay && checksRunning_ < limits_.passwordChecksAtOnce, ErrorCode::TooManyRequests);
}

// The service takes e-mail addresses without regard to case.
std::string Guard::emailHolder(const std::string& email) {
    std::string key = "email " + email;
    std::ranges::transform(key, key.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return key;
}

std::string Guard::accountHolder(AccountId account) {
    return "account " + std::to_string(account);
}

std::size_t Guard::recordsHeld() {
    const std::scoped_lock lock(mutex_);
    std::size_t held = checksRunningFrom_.size();
    for (const RecentEvents* events : {&accounts_, &addressChecks_, &addressFailures_, &holderChecksFromAddress_,
                                       &holderFailuresFromAddress_, &holderFailures_})
        held += events->size();
    return held;
}

} // namespace morvex::service
