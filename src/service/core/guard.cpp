#include "service/core/guard.hpp"

#include <algorithm>

namespace morvex::service {

int RecentEvents::count(const std::string& key, Clock::time_point now, Clock::duration window) {
    const auto found = events_.find(key);
    if (found == events_.end()) return 0;
    auto& times = found->second;
    while (!times.empty() && times.front() <= now - window) times.pop_front();
    if (times.empty()) {
        events_.erase(found); // so that keys used once don't pile up
        return 0;
    }
    return static_cast<int>(times.size());
}

void Guard::admitNewAccount(const std::string& address, Clock::time_point now) {
    if (address.empty()) return;
    const std::scoped_lock lock(mutex_);
    require(accounts_.count(address, now, std::chrono::minutes(1)) < limits_.accountsPerAddressPerMinute,
            ErrorCode::TooManyRequests);
    accounts_.add(address, now);
}

void Guard::admitPasswordFor(const std::string& address, const std::string& email, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    require(emailFailures_.count(emailKey(email), now, limits_.failuresKept) < limits_.passwordFailuresPerEmail,
            ErrorCode::TooManyRequests);
    require(address.empty() ||
                addressFailures_.count(address, now, limits_.failuresKept) < limits_.passwordFailuresPerAddress,
            ErrorCode::TooManyRequests);
}

void Guard::notePasswordFailure(const std::string& address, const std::string& email, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    emailFailures_.add(emailKey(email), now);
    if (!address.empty()) addressFailures_.add(address, now);
}

// The service takes e-mail addresses without regard to case.
std::string Guard::emailKey(const std::string& email) {
    std::string key = email;
    std::ranges::transform(key, key.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return key;
}

Guard::Slot::Slot(Guard& guard) : guard_(guard) {
    const std::scoped_lock lock(guard_.mutex_);
    require(guard_.checksRunning_ < guard_.limits_.passwordChecksAtOnce, ErrorCode::TooManyRequests);
    ++guard_.checksRunning_;
}

Guard::Slot::~Slot() {
    const std::scoped_lock lock(guard_.mutex_);
    --guard_.checksRunning_;
}

} // namespace morvex::service
