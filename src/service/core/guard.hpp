#pragma once

#include "service/core/call.hpp"
#include "service/core/game_service.hpp"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace morvex::service {

/// Counts events by key within a window of time, such as an address's new accounts in the last minute.
class RecentEvents {
public:
    using Clock = std::chrono::system_clock;

    int count(const std::string& key, Clock::time_point now, Clock::duration window);
    void add(const std::string& key, Clock::time_point now) { events_[key].push_back(now); }

private:
    std::map<std::string, std::deque<Clock::time_point>> events_;
};

/// Keeps the limits. Thread-safe: the password limits are checked outside the service's lock.
class Guard {
public:
    using Clock = RecentEvents::Clock;

    explicit Guard(const Limits& limits) : limits_(limits) {}

    /// Refuses with `TooManyRequests` once an address has made its accounts for the minute.
    void admitNewAccount(const std::string& address, Clock::time_point now);

    /// Refuses with `TooManyRequests` after too many wrong passwords from the address or for the e-mail.
    void admitPasswordFor(const std::string& address, const std::string& email, Clock::time_point now);
    void notePasswordFailure(const std::string& address, const std::string& email, Clock::time_point now);

    /// One of the few password checks that may run at once; refuses with `TooManyRequests` when all are taken, since a
    /// waiting check would hold a thread that other calls need.
    class Slot {
    public:
        explicit Slot(Guard& guard);
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot();

    private:
        Guard& guard_;
    };

private:
    static std::string emailKey(const std::string& email);

    const Limits limits_;
    std::mutex mutex_;
    RecentEvents accounts_, addressFailures_, emailFailures_;
    int checksRunning_ = 0;
};

} // namespace morvex::service
