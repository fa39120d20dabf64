/*
 * Checks how version texts are ordered and which values switch maintenance on, malformed input
 * included.
 */
#include "screens/title/title_data.hpp"

#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(TitleData, VersionsAreComparedNumberByNumber) {
    // Parts compare as numbers, so 10 beats 2, and a missing part equals 0. A text without numbers
    // is never newer, while a part too large for an integer still counts as large.
    const struct {
        const char* version;
        const char* than;
        bool newer;
    } cases[] = {
        {"1.2", "Ver.1.1.2", true}, {"1.2.0", "1.1.10", true},     {"1.1.10", "1.2.0", false},
        {"1.1.10", "1.1.2", true},  {"1.1.2", "Ver.1.1.2", false}, {"1.2.0", "1.2", false},
        {"1.1.2.1", "1.1.2", true}, {"1.01.002", "1.1.2", false},  {"0.9", "1.1.2", false},
        {"soon", "1.1.2", false},   {"", "1.1.2", false},          {"1.99999999999999999999", "1.1.2", true},
    };
    for (const auto& [version, than, newer] : cases) {
        EXPECT_EQ(isNewerVersion(version, than), newer) << version << " against " << than;
    }
}

TEST(TitleData, OnlyANumberOtherThanZeroMeansMaintenance) {
    for (const char* value : {"1", "-1", " 2 "}) EXPECT_TRUE(meansMaintenance(value)) << value;
    // Trailing characters or a number out of range mean no maintenance.
    for (const char* value : {"0", "", "true", "1x", "1.5", "99999999999"})
        EXPECT_FALSE(meansMaintenance(value)) << value;
}

} // namespace
} // namespace morvex
