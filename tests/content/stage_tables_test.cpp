// The rules that the game relies on in the stage tables without checking them.

#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "support/engine_test.hpp"

#include <iterator>
#include <sstream>

namespace morvex {
namespace {

using testing::HasSubstr;
using StageTables = EngineTest;

constexpr int kLastStage = 150;
constexpr int kEventStage = 151;

// Ten stages make an area, counted from 0: stages 1 to 10 give 0, stage 11 gives 1 and stage 150
// gives 14.
int areaIndexOf(int stage) {
    return (stage - 1) / 10;
}

/// Runs the check on stages 1 to 150, each of which must have a row.
void forEachStage(const std::function<void(const StageMasterRecord&)>& check) {
    for (int id = 1; id <= kLastStage; ++id) {
        SCOPED_TRACE(fmt::format("stage {}", id));
        const auto* stage = masterTable<StageMasterRecord>().Find(id);
        // A missing row ends the loop, so the stages after it go unchecked. An assertion inside
        // `check` ends just that one check.
        ASSERT_TRUE(stage);
        check(*stage);
    }
}

// Writes a stage's targets as words in a fixed order, such as "1 2 combo " for a stage that counts
// the first two kinds and a combo.
std::string targetsOf(const StageMasterRecord& stage) {
    std::string targets = stage.clearScore > 0 ? "score " : "";
    for (std::size_t i = 0; i < stage.clearStressDeleteNum.size(); ++i)
        if (stage.clearStressDeleteNum[i] > 0) targets += fmt::format("{} ", i + 1);
    return targets + (stage.clearCombo > 0 ? "combo " : "") + (stage.clear_Skill_Count > 0 ? "skill " : "");
}

/// The numbers written in a text, in order.
std::vector<int> numbersIn(std::string text) {
    // Everything but the digits 0 to 9 becomes a space, including the bytes of Japanese
    // characters. A number written as "1,000" would be read as 1 and 0, so the texts must do
    // without separators.
    std::ranges::replace_if(
        text, [](char c) { return c < '0' || c > '9'; }, ' ');
    std::istringstream words(text);
    return {std::istream_iterator<int>(words), {}};
}

TEST_F(StageTables, AStageHasExactlyTheTargetsThatThePausePanelShows) {
    forEachStage([](const StageMasterRecord& stage) {
        // Up to stage 80 a small stage counts one kind; from stage 81 on it counts two.
        const std::string few = areaIndexOf(stage.id) < 8 ? "1 " : "1 2 ";
        const std::string all = "1 2 3 4 5 ";
        const std::array<std::string, 10> byPlace = {
            "score ",       "1 ",           all,           "combo ", "skill ", few + "combo ", few + "skill ",
            all + "combo ", all + "skill ", "combo skill "};
        // The place within the area picks the targets. Stage 86 has place 85 % 10 = 5 and lies in
        // area 8, so it must have "1 2 combo ".
        EXPECT_EQ(targetsOf(stage), byPlace[(stage.id - 1) % 10]);
    });
}

TEST_F(StageTables, TheTargetKindsAreTheAreasPicturesAndAllOfThemFall) {
    forEachStage([](const StageMasterRecord& stage) {
        const int area = areaIndexOf(stage.id);
        // The pictures start at 0 and 2 for the first two areas, then at 6, 8 and so on. Stage 25
        // lies in area 2, so its kinds are 7 to 11.
        const int firstPicture = area < 2 ? 2 * area : 2 * area + 2;
        const int lowest = stage.clearStressID.front();
        const int highest = stage.clearStressID.back();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stage.clearStressID[i], firstPicture + i + 1);
            EXPECT_TRUE(stage.clearStressDeleteNum[i] == 0 || stage.clearStressID[i] <= highest);
        }
        // The number of kinds that fall must reach from the first target kind to the last;
        // otherwise a counted kind might not appear and the stage could not be cleared.
        EXPECT_EQ(highest - lowest + 1, stage.stress_Appearance);
        EXPECT_TRUE(masterTable<StressNameMasterRecord>().Find(highest));
    });
}

TEST_F(StageTables, StagesLeadToTheNextAndEveryTenthToTheNextRank) {
    forEachStage([](const StageMasterRecord& stage) {
        const bool last = stage.id == kLastStage;
        EXPECT_EQ(stage.NextStageID, last ? 0 : stage.id + 1);
        // Stage 9 gives 9 / 10 + 1 = 1 and stage 10 gives 2, so the tenth stage already carries
        // the next rank. Stage 150 would give 16 and is held at 15.
        EXPECT_EQ(stage.Morvex_ID, last ? 15 : stage.id / 10 + 1);
    });
}

TEST_F(StageTables, TextsStateTheRealNumbersInTheOrderOfTheProgressLines) {
    forEachStage([](const StageMasterRecord& stage) {
        const auto& texts = masterRecord<SelectTextMasterRecord>(stage.id);
        const auto& counts = stage.clearStressDeleteNum;
        // The order is score, number of kinds, count for a kind, combo and skills. The number of
        // kinds is written only when all five count: 20 of each kind with a combo of 4 must read
        // 5, 20, 4.
        std::vector<int> targets = {stage.clearScore, counts[4] > 0 ? 5 : 0, counts[0], stage.clearCombo,
                                    stage.clear_Skill_Count};
        // A target of zero is not in use, and the text must not mention it.
        std::erase(targets, 0);
        EXPECT_EQ(numbersIn(texts.clearConditions + " " + texts.clearConditions2), targets);
        EXPECT_THAT(counts, testing::Each(testing::AnyOf(0, counts[0]))) << "one number stands for all the kinds";
        // With one or two kinds the text has to name them; with all five it gives their number
        // instead, so the loop is skipped.
        for (int i = 0; i < 2 && counts[i] > 0 && counts[4] == 0; ++i)
            EXPECT_THAT(texts.clearConditions,
                        HasSubstr(masterRecord<StressNameMasterRecord>(stage.clearStressID[i]).name));

        const auto& bonus = masterRecord<clear_bonusRecord>(stage.id).clearBonus;
        // The second threshold belongs to two coins and the third to three, and the texts must
        // state both numbers in that order.
        EXPECT_EQ(numbersIn(texts.scoreStandard2), (std::vector{bonus[1], 2}));
        EXPECT_EQ(numbersIn(texts.scoreStandard), (std::vector{bonus[2], 3}));
        EXPECT_THAT(texts.scoreAdd_1, HasSubstr("{0}"));
    });
}

TEST_F(StageTables, AClearEarnsTheFirstCoinAndTheOtherThresholdsRise) {
    forEachStage([](const StageMasterRecord& stage) {
        const auto& row = masterRecord<clear_bonusRecord>(stage.id);
        EXPECT_EQ(row.clearBonus[0], 0);
        // Searches for a neighbour that is not larger than the one before it, so equal thresholds
        // fail too. Finding none means that they rise strictly.
        EXPECT_EQ(std::ranges::adjacent_find(row.clearBonus, std::greater_equal{}), row.clearBonus.end());
        // The panel shows only the rank's threshold, so reaching it must be enough.
        EXPECT_THAT(row.rankBonus, testing::Each(testing::Ge(row.clearBonus[3])));

        // The chain that passes a score target ends the play: a last chain of five must reach every threshold.
        if (stage.clearScore == 0) return;
        const int area = areaIndexOf(stage.id);
        // The area's own rank sets the base score. With a base score of 10 the chain brings 100 *
        // (30 + 3) = 3300.
        const float chainOfFive = 100 * (3 * masterRecord<CharacterRecord>(area + 1).baseScore + 3);
        // For a target of 5000 and a chain of 3300, the rank's threshold must lie below 8300. A
        // higher one would be out of reach, as the play is over once the target is passed.
        EXPECT_LT(row.rankBonus[area], stage.clearScore + chainOfFive);
    });
}

TEST_F(StageTables, TheEventStageCannotBeClearedAndCountsNoKindOfItsOwn) {
    const auto* stage = masterTable<StageMasterRecord>().Find(kEventStage);
    ASSERT_TRUE(stage);
    // The target is far beyond what a play can score, so passing it does not end the event stage.
    EXPECT_GT(stage->clearScore, 100'000'000);
    EXPECT_EQ(stage->NextStageID, 0);
    // Target ids of 0 mean that the stage has no kinds of its own, yet five kinds still fall.
    EXPECT_THAT(stage->clearStressID, testing::Each(0));
    EXPECT_EQ(stage->stress_Appearance, 5);
    EXPECT_EQ(stage->clear_Skill_Count, 0);
    EXPECT_TRUE(masterTable<clear_bonusRecord>().Find(kEventStage));
    EXPECT_TRUE(masterTable<SelectTextMasterRecord>().Find(kEventStage));
}

TEST_F(StageTables, PaceRowsAreInTheOrderThatTheirLookUpsAssume) {
    // Rows with equal counts pass; a count lower than the one before it does not.
    EXPECT_TRUE(std::ranges::is_sorted(masterTable<RespawnRecord>(), {}, &RespawnRecord::totalRemoveCount));
    const auto& combos = masterTable<ComboRecord>();
    EXPECT_TRUE(std::ranges::is_sorted(combos, {}, &ComboRecord::combo));
    // The first row is read next, so the test must stop here if the table is empty.
    ASSERT_TRUE(combos[0]);
    EXPECT_LE(combos[0]->combo, 1) << "a first erase would open no combo window";
}

} // namespace
} // namespace morvex
