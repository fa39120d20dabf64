/*
 * Lets a seeded random player loose on the game for a fixed number of frames and checks its
 * findings. Each trial gets a fresh profile, so the seed and the frame count are what sets one run
 * apart from another.
 */
#include "monkey/monkey.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace morvex::monkey {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// A short, fixed set of seeds; docs/testing.md has the longer trials.
constexpr long kFrames = 12'000;

// The folder lives until run has returned, and the outcome must not rely on files in it.
Outcome trial(std::uint64_t seed, long frames = kFrames) {
    const TempFolder profile;
    return run({.seed = seed, .frames = frames, .profile = profile.path()});
}

std::vector<std::string> lines(const Outcome& outcome) {
    std::vector<std::string> described;
    for (const Finding& finding : outcome.findings) described.push_back(describe(finding));
    return described;
}

class MonkeyTrial : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTrial, FindsNoProblemAndNoScreenWithoutAWayOn) {
    const Outcome outcome = trial(GetParam());
    EXPECT_THAT(lines(outcome), IsEmpty());
    EXPECT_THAT(outcome.scenes, IsSupersetOf({"Title_v3", "Home"}));
}

// The end is excluded, so these are seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, MonkeyTrial, testing::Range<std::uint64_t>(1, 7));

TEST(Monkey, ASeedGivesTheSameRun) {
    const Outcome first = trial(7, 4'000);
    const Outcome second = trial(7, 4'000);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.launches, second.launches);
    EXPECT_EQ(first.route, second.route);
}

} // namespace
} // namespace morvex::monkey
