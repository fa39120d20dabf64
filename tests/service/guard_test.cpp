// The password limits: what they remember, and what a stranger meets. The service runs in this process, on a clock in
// the test's hand, with each caller's network address given as the server gives it.

#include "service/client/transport.hpp"
#include "service/core/guard.hpp"
#include "service/test_data.hpp"
#include "support/service_player.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

namespace morvex::service {
namespace {

using enum ErrorCode;

// It counts what the guard holds rather than weighing the process, whose allocator keeps what it is given back.
TEST(Guard, ItsRecordsHoldOnlyTheLastWindowWhateverKeysCome) {
    const Limits limits;
    Guard guard(limits);
    Guard::Clock::time_point now{};
    constexpr int kKeys = 1000;
    std::vector<std::size_t> held;
    for (int wave = 0; wave < 5; ++wave) {
        for (int key = 0; key < kKeys; ++key) {
            const std::string address = fmt::format("10.{}.{}.{}", wave, key / 256, key % 256);
            guard.admitNewAccount(address, now);
            Guard::Check check(guard, address, Guard::emailHolder(fmt::format("{}.{}@example.com", wave, key)), now);
            check.passwordWasWrong();
        }
        held.push_back(guard.recordsHeld());
        now += limits.passwordsCounted;
    }
    EXPECT_GE(held.front(), kKeys) << "a wave is held while its window lasts";
    EXPECT_THAT(held, testing::Each(held.front())) << "and no longer";
}

/// The service as one caller reaches it.
class From final : public Transport {
public:
    From(GameService& service, std::string peer) : service_(service), peer_(std::move(peer)) {}

    std::string exchange(const std::string& request) override { return service_.answer(request, peer_); }

private:
    GameService& service_;
    const std::string peer_;
};

class Guesses : public testing::Test {
protected:
    /// The service with these limits, and the owner's e-mail address registered from the owner's place.
    void open() {
        service = std::make_unique<GameService>(
            ":memory:", Content::load(kTestData),
            Sources{.wallClock = [this] { return now; }, .steadyClock = [this] { return steady; }}, limits);
        ownersPlace.emplace(*service, "10.0.0.1");
        const Player owner(*ownersPlace, "device of the owner");
        owner.call("AddUsernamePassword", {{"username", owner.id}, {"email", kEmail}, {"password", "open sesame"}});
    }

    static ErrorCode logIn(Transport& from, const std::string& password) {
        const Json login = {{"operation", "LoginWithEmailAddress"},
                            {"arguments", {{"email", kEmail}, {"password", password}}}};
        return Json::parse(from.exchange(login.dump())).at("code");
    }

    ErrorCode ownerLogsIn() { return logIn(*ownersPlace, "open sesame"); }

    /// How many wrong passwords the caller got to try before it was refused.
    static int guessesUntilRefused(Transport& from) {
        int guesses = 0;
        for (ErrorCode code; guesses < 100 && (code = logIn(from, "open barley")) != TooManyRequests; ++guesses)
            EXPECT_EQ(code, InvalidEmailOrPassword);
        return guesses;
    }

    /// Time passes on both clocks.
    void wait(std::chrono::seconds time) {
        now += time;
        steady += time;
    }

    static constexpr const char* kEmail = "owner@example.com";
    Limits limits;
    std::chrono::sys_seconds now = std::chrono::sys_days(std::chrono::year(2030) / 4 / 1);
    std::chrono::steady_clock::time_point steady{};
    std::unique_ptr<GameService> service;
    std::optional<From> ownersPlace;
};

TEST_F(Guesses, AStrangersGuessesShutOutTheStrangerAndNotTheOwner) {
    open();
    From stranger(*service, "10.0.0.66");
    for (int window = 0; window < 3; ++window) {
        SCOPED_TRACE(fmt::format("window {}", window));
        EXPECT_EQ(guessesUntilRefused(stranger), limits.passwordFailuresPerEmail);
        EXPECT_EQ(ownerLogsIn(), Success);
        EXPECT_EQ(logIn(stranger, "open sesame"), TooManyRequests) << "the stranger waits, whatever it sends";
        EXPECT_EQ(ownerLogsIn(), Success);
        wait(limits.passwordsCounted);
    }
}

TEST_F(Guesses, ACrowdOfCallersStopsAtTheLimitOfAllOfThemAndShutsOutTheOwnerUntilItPasses) {
    limits.passwordFailuresPerEmailFromAll = 3 * limits.passwordFailuresPerEmail;
    open();
    std::vector<std::unique_ptr<From>> crowd;
    for (int caller = 0; caller < 4; ++caller)
        crowd.push_back(std::make_unique<From>(*service, fmt::format("10.0.1.{}", caller + 1)));

    for (int caller = 0; caller < 3; ++caller) {
        EXPECT_EQ(guessesUntilRefused(*crowd[caller]), limits.passwordFailuresPerEmail) << "caller " << caller;
        if (caller < 2) {
            EXPECT_EQ(ownerLogsIn(), Success) << "after caller " << caller;
        }
    }
    EXPECT_EQ(guessesUntilRefused(*crowd[3]), 0) << "the crowd has had its guesses";
    EXPECT_EQ(ownerLogsIn(), TooManyRequests);
    wait(limits.passwordsCounted);
    EXPECT_EQ(ownerLogsIn(), Success);
    EXPECT_EQ(guessesUntilRefused(*crowd[3]), limits.passwordFailuresPerEmail);
}

// The wall clock may be set a day either way while the steady clock goes on: a window ends when its time has passed,
// neither sooner nor later.
TEST_F(Guesses, TheWindowsLastTheirTimeWhereverTheWallClockIsSet) {
    using namespace std::chrono_literals;
    for (const auto step : {-24h, 24h}) {
        SCOPED_TRACE(fmt::format("the wall clock set by {} h", step.count()));
        open();
        From stranger(*service, "10.0.0.66");
        const auto makeAccount = [&](int account) {
            const Json login = {
                {"operation", "LoginWithDevice"},
                {"arguments", {{"deviceId", fmt::format("{} {}", step.count(), account)}, {"createAccount", true}}}};
            return Json::parse(stranger.exchange(login.dump())).at("code").get<ErrorCode>();
        };
        for (int account = 0; account < limits.accountsPerAddressPerMinute; ++account)
            ASSERT_EQ(makeAccount(account), Success);
        ASSERT_EQ(guessesUntilRefused(stranger), limits.passwordFailuresPerEmail);

        now += step;
        steady += 30s;
        EXPECT_EQ(makeAccount(-1), TooManyRequests) << "within the minute";
        EXPECT_EQ(guessesUntilRefused(stranger), 0) << "within the window";
        steady += 31s;
        EXPECT_EQ(makeAccount(-2), Success) << "a minute on";
        steady = steady - 61s + limits.passwordsCounted;
        EXPECT_EQ(guessesUntilRefused(stranger), limits.passwordFailuresPerEmail) << "a window on";
        EXPECT_EQ(ownerLogsIn(), Success);
    }
}

} // namespace
} // namespace morvex::service
