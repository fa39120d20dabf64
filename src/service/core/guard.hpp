#pragma once

#include "service/core/call.hpp"
#include "service/core/callers.hpp"
#include "service/core/game_service.hpp"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace morvex::service {

/// Counts events by key within a window of time, such as an address's new accounts in the last minute. It holds the
/// events of the last window alone, whatever keys come: each call first forgets those that have left it, the oldest
/// first, so that a key never seen again costs nothing once its window has passed. Its time is the steady clock's, so
/// that a step of the wall clock neither lengthens a window nor shortens it.
class RecentEvents {
public:
    using Clock = std::chrono::steady_clock;

    explicit RecentEvents(Clock::duration window) : window_(window) {}

    int count(const std::string& key, Clock::time_point now);
    void add(const std::string& key, Clock::time_point now);

    /// The keys and the events held.
    std::size_t size() const { return counts_.size() + events_.size(); }

private:
    using Counts = std::map<std::string, int>;

    void forget(Clock::time_point now);

    const Clock::duration window_;
    Counts counts_;
    /// In the order of their coming. Calls that overlap may put an event behind a younger one: it then leaves with
    /// that one, counted a little longer, never shorter.
    std::deque<std::pair<Clock::time_point, Counts::iterator>> events_;
};

/// Keeps the limits. Thread-safe: the password limits are checked outside the service's lock. Each limit of one address
/// counts the caller and, for an IPv6 caller, its /56 and /48 with their larger shares (`keysOf`).
class Guard {
public:
    using Clock = RecentEvents::Clock;

    explicit Guard(const Limits& limits);

    /// Refuses with `TooManyRequests` once an address, or its /56 or /48, has made its accounts for the minute.
    void admitNewAccount(const std::string& address, Clock::time_point now);

    /// One password check, which takes a tenth of a second of a thread on purpose. It holds one of the few slots that
    /// may run at once, and counts against the address, and against the holder (the e-mail address logged in to, or
    /// the account that registers) from that address, whether the password proves right or wrong. A wrong one counts
    /// against the holder from all addresses too. Refuses with `TooManyRequests` once the address, or the holder from
    /// that address, has had its checks or its wrong passwords for a while, or the holder its wrong passwords from all
    /// addresses, or when the slots are taken, in all or the address's half of them (its /56's and /48's half too,
    /// since these are one subscriber's): a waiting check would hold a thread that other calls need. So a stranger's
    /// guesses shut out the stranger, not the holder's owner.
    class Check {
    public:
        Check(Guard& guard, const std::string& address, std::string holder, Clock::time_point now);
        Check(const Check&) = delete;
        Check& operator=(const Check&) = delete;
        ~Check();

        void passwordWasWrong();

    private:
        Guard& guard_;
        /// Those of the address; the game's own process is one caller, of no address.
        const std::vector<CallerKey> callers_;
        const std::string holder_;
        const Clock::time_point now_;
    };

    static std::string emailHolder(const std::string& email);
    static std::string accountHolder(AccountId account);

    /// The keys and the events that the limits hold, so that a test can see them stay within the last window's.
    std::size_t recordsHeld();

private:
    void admit(const std::vector<CallerKey>& callers, const std::string& holder, Clock::time_point now);

    const Limits limits_;
    std::mutex mutex_;
    RecentEvents accounts_{std::chrono::minutes(1)};
    RecentEvents addressChecks_, addressFailures_, holderChecksFromAddress_, holderFailuresFromAddress_,
        holderFailures_;
    int checksRunning_ = 0;
    std::map<std::string, int> checksRunningFrom_;
};

} // namespace morvex::service
