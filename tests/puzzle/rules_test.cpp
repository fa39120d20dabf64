/*
 * Checks the rules of a play from the sums upward: first the score functions alone, then a running
 * field where blocks are laid in rows, erased as chains and read back through the play's state. An
 * event stage takes its rules from up to five photo effects, so the cases begin a stage with a set
 * of photos and compare chain length, score, gauge, combo, block size and pace with the plain
 * values. The effects live in state that outlasts a stage, and one case therefore plants them
 * before an ordinary stage.
 */
#include "backend/events/event_data.hpp"
#include "foundation/master/item_records.hpp"
#include "puzzle/field_test.hpp"
#include "puzzle/photo_effects.hpp"
#include "puzzle/scoring/score.hpp"

namespace morvex {
namespace {

class RulesTest : public FieldTest {};

TEST(Score, FollowsWeightBaseScoreAndCombo) {
    // The values fit 100 * (n * baseScore + n * (n - 1) / 2) with n = weight - 2, plus one per
    // cent for each combo after the first, cut to a whole number. For weight 5, base 2.5 and combo
    // 11, n is 3: 100 * (7.5 + 3) = 1050, and ten per cent more is 1155.
    const struct {
        float weight, baseScore;
        int combo, score;
    } chains[] = {{3, 1, 1, 100},      {4, 1, 1, 300},  {7, 1, 1, 1500}, {3, 1.5f, 2, 151},
                  {5, 2.5f, 11, 1155}, {3, 1, 54, 153}, {3, 1, 101, 200}};
    for (const auto& [weight, baseScore, combo, score] : chains) {
        EXPECT_EQ(ScoreModel::chainScore(weight, baseScore, combo), score) << weight << " at combo " << combo;
    }
    // Only full hundreds earn a bonus, and they are cut before the rate applies: 5099 at 3 gives
    // 50 * 3 = 150, not 152.
    for (const auto& [score, rate, bonus] :
         {std::tuple{150, 1.5f, 1}, {99, 2.f, 0}, {5000, 0.f, 0}, {5099, 3.f, 150}}) {
        EXPECT_EQ(ScoreModel::GetBonusScore(score, rate), bonus) << score;
    }
}

TEST_F(RulesTest, TheRankTitleFollowsTheScore) {
    begin();
    for (const auto& [score, title] : {std::pair{4999, "アルバイト"},
                                       {25000, "チームリーダー"},
                                       {34999, "チームリーダー"},
                                       {90000, "エグゼクティブプロデューサー"},
                                       {9999999, "会長"}}) {
        // The score is written straight into the play, so a frame has to run before the label
        // shows its title.
        currentPlay().Score = score;
        frames(1);
        EXPECT_EQ(textAt("Rank"), title);
    }
}

TEST_F(RulesTest, PhotosSetTheRulesOfAnEventStage) {
    // The defaults are the rules without photos, so a case names just what its photos change.
    struct Case {
        Photos photos;
        int chain = 3;
        float multiplier = 1;
        float gaugePerBlock = 1;
        int secondCombo = 2;
        int continues = 1;
        float scale = 1;
    };
    const Case cases[] = {
        {.photos = {}},
        {.photos = {3, 17, 5, 8, 7}, .multiplier = 3.2f, .gaugePerBlock = 1.2f, .secondCombo = 3, .continues = 2},
        {.photos = {4, 4, 5, 5, 9}, .chain = 4, .multiplier = 2.5f, .gaugePerBlock = 1.5f, .scale = 1.2f},
        {.photos = {3, 3, 8, 8, 4}, .chain = 4, .multiplier = 3.3f, .secondCombo = 3},
        {.photos = {11, 16, 12, 13, 14},
         .chain = 4,
         .multiplier = 4.5f,
         .gaugePerBlock = 2,
         .secondCombo = 4,
         .continues = 3},
        {.photos = {9, 9, 9, 7, 7}, .continues = 2, .scale = 0.8f},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.photos));
        beginEvent(expected.photos);
        EXPECT_EQ(gameState().SetChainCount, expected.chain);
        EXPECT_EQ(gameState().PhotoContinuePossibleCount, expected.continues);

        // The second target kind, which is why the erased blocks are counted at index 1 below.
        const int kind = currentEvent().EnemyID[1];
        const Blocks blocks = row({kind, kind, kind, kind});
        EXPECT_FLOAT_EQ(blocks[0]->object().scale.x, expected.scale);
        // One block too few must change nothing, and the same blocks then serve for the full
        // chain.
        erase({blocks.begin(), blocks.begin() + expected.chain - 1});
        EXPECT_EQ(game().play()->erased, 0) << "one block short of the chain";
        EXPECT_EQ(game().play()->score, 0);
        EXPECT_EQ(erasedTargets(), (std::array<int, 5>{}));
        erase(blocks);
        // Four blocks at the first combo: a base score of 1 gives 300, which a multiplier of 2.5
        // raises to 750.
        const float plain = 100 * (2 * currentPlay().SelectMasterCharacterDto().baseScore + 1);
        EXPECT_NEAR(game().play()->score, plain * expected.multiplier, 1);
        EXPECT_FLOAT_EQ(currentPlay().SkillValue, 4 * expected.gaugePerBlock);
        EXPECT_EQ(erasedTargets(), (std::array{0, 4, 0, 0, 0}));
        // Some photos advance the combo by more than one, so a second chain can end at 3 or 4
        // instead of 2.
        erase(row({kind, kind, kind, kind}));
        EXPECT_EQ(game().play()->combo, expected.secondCombo);
    }
}

TEST_F(RulesTest, AnOrdinaryStageIgnoresPhotosAndWhatAnEventLeftBehind) {
    begin(kNoSkill, kQuietStage, [] {
        // Fills all five slots, including effect 4, which on an event stage would ask for chains
        // of four; the three blocks below must still count.
        for (int slot = 0; const int effect : {4, 16, 15, 12, 14}) EventRuleNumChangeController::OnNum(effect, slot++);
        gameState().BlockSizeNumFlag = 3;
    });
    const Blocks blocks = row({1, 1, 1});
    EXPECT_EQ(blocks[0]->object().scale.x, 1);
    erase(blocks);
    EXPECT_EQ(game().play()->score, 100);
    EXPECT_EQ(currentPlay().SkillValue, 3);
    EXPECT_EQ(gameState().PhotoContinuePossibleCount, 1);
}

TEST_F(RulesTest, AnEffectThatLiesInNoSlotIsPresentWithoutStrength) {
    beginEvent({});
    EventRuleNumChangeController::OnNum(4, std::nullopt);
    EXPECT_TRUE(kChainOfFourEffect.isPresent());
    EXPECT_EQ(kChainOfFourEffect.strength(), 0);
    EXPECT_EQ(gameState().SetChainCount, 4);
    // Effect 1 brings the chain back to three. It is alone in the slots, because the 4 came
    // without one and was never written there.
    EventRuleNumChangeController::OnNum(1, 2);
    EXPECT_EQ(gameState().SetChainCount, 3);
    EXPECT_EQ(gameState().PhotoEffectNum_, (Photos{0, 0, 1}));
}

TEST_F(RulesTest, BlocksComeAtThePaceOfTheTableOrOfThePhotos) {
    const auto secondsToNextBlock = [&] {
        const double start = clocks().now();
        // The count is captured once, before the wait begins, so the wait ends at the first block
        // beyond it.
        waitUntil([&, count = game().blocks().size()] { return game().blocks().size() > count; }, "a block");
        return clocks().now() - start;
    };
    const auto pace = [&] {
        RespawnPointController::Instance()->Play();
        // The first block may come after a partial interval, so its time is dropped and the next
        // one, a full interval, is measured.
        secondsToNextBlock();
        return secondsToNextBlock();
    };
    for (const auto& [photos, interval] : {std::pair{Photos{2}, 0.5}, {Photos{2, 2}, 1.0}, {Photos{2, 10}, 1.5}}) {
        beginEvent(photos);
        currentPlay().TotalBlockClearNumber = 60;
        EXPECT_NEAR(pace(), interval, 0.01);
    }

    begin();
    EXPECT_NEAR(pace(), BlockModel::GetIntervalRespawnScond(0), 0.02);
    // After a continue the pace is ten seconds, until the number of cleared blocks is set to 60
    // and the table rules again.
    RespawnPointController::Instance()->SetContinue();
    EXPECT_NEAR(pace(), 10, 0.01);
    currentPlay().TotalBlockClearNumber = 60;
    EXPECT_NEAR(pace(), BlockModel::GetIntervalRespawnScond(60), 0.02);
    EXPECT_LT(BlockModel::GetIntervalRespawnScond(100000), BlockModel::GetIntervalRespawnScond(60));
}

} // namespace
} // namespace morvex
