#include "service/core/guard.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace morvex::service {
namespace {

TEST(Guard, ItsRecordsHoldOnlyTheLastWindowWhateverKeysCome) {
    const Limits limits;
    Guard guard(limits);
    Guard::Clock::time_point now = std::chrono::sys_days(std::chrono::year(2030) / 4 / 1);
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

} // namespace
} // namespace morvex::service
