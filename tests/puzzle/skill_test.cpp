/*
 * Fires skills on a laid-out field and checks what they leave behind: the blocks, the score, the
 * coins, the combo and the state of the play. A test begins a stage with a skill slot, lays its
 * blocks, fills the gauge and taps the button, then waits for the game to resume. New blocks are
 * stopped before the field is counted, since any arrival would blur the result. Several cases run
 * on an ordinary and on an event stage, because the kinds that count as targets differ between
 * them.
 */
#include "backend/events/event_data.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/field_test.hpp"

namespace morvex {
namespace {

class SkillTest : public FieldTest {
protected:
    /// An ordinary stage, whose targets are kinds 1 to 5, and the event stage, whose targets are the event's.
    static constexpr int kStages[] = {kQuietStage, Common::kEventStage};

    /// The five kinds that the play counts.
    static std::array<int, 5> targets() {
        // The answer depends on the stage now running, so ask only after begin().
        if (Common::StageID() == Common::kEventStage) return currentEvent().EnemyID;
        return {1, 2, 3, 4, 5};
    }

    /// Four rows of five blocks, the newest of the fifth target kind and all others of the first.
    void heap() {
        // Nineteen blocks of the first kind and one of the fifth give the colour and line skills a
        // known start; the two seconds let the heap come to rest.
        const auto [first, second, third, fourth, fifth] = targets();
        row({first, first, first, first, first});
        row({first, first, first, first, first}, 1);
        row({first, first, first, first, first}, 2);
        row({first, first, first, first, fifth}, 3);
        seconds(2);
    }

    void press() {
        // Fills the gauge directly, so that no chains have to be erased first and the score stays
        // at zero.
        currentPlay().OnTestSkillMax();
        tap("SkillButton");
    }

    void fire(int slot) {
        press();
        EXPECT_EQ(game().play()->state, "SKILL_EFFECT");
        seconds(0.6);
        shot(fmt::format("skill{:02}_cut_in", slot));
        seconds(1);
        shot(fmt::format("skill{:02}_at_work", slot));
        waitForGame();
        // From here on no new block may fall, or the callers' counts would include blocks that the
        // skill didn't make.
        RespawnPointController::Instance()->Stop();
        seconds(1);
        // One firing counts once and empties the gauge, so the button can't be tapped again.
        EXPECT_EQ(currentPlay().SkillBootCount, 1);
        EXPECT_FALSE(canTap("SkillButton"));
    }

    // The field is a member pointer used as a projection, so one helper counts by type or by kind.
    int count(int Driver::BlockSeen::*field, int value) {
        return static_cast<int>(std::ranges::count(game().blocks(), value, field));
    }
};

/// By strength, 1 to 3.
class SkillStrengthTest : public SkillTest, public testing::WithParamInterface<int> {
protected:
    // Slots run in groups of five, one group for each strength: weakest slot 4 at strength 3 is 4
    // + 5 * 2 = 14.
    int slot(int weakest) const { return weakest + 5 * (GetParam() - 1); }
};
INSTANTIATE_TEST_SUITE_P(, SkillStrengthTest, testing::Values(1, 2, 3));

TEST_P(SkillStrengthTest, DropsAsManyBlocksAsItsStrength) {
    for (const auto& [weakest, type] :
         {std::pair{1, Common::BLOCK_TYPE_RAINBOW}, {2, Common::BLOCK_TYPE_BIG}, {3, Common::BLOCK_TYPE_BOMB}}) {
        begin(slot(weakest));
        row({1, 2, 3, 4, 5});
        fire(slot(weakest));
        EXPECT_EQ(count(&Driver::BlockSeen::type, type), GetParam());
        EXPECT_TRUE(std::ranges::all_of(game().blocks(), &Driver::BlockSeen::landed));
    }
}

TEST_P(SkillStrengthTest, AColourChangeReachesFurtherWithItsStrength) {
    begin(slot(4));
    heap();
    fire(slot(4));
    // The bounds include the block that had the fifth kind already. At strength 3, at least 18 of
    // the heap's 20 must have it.
    const auto [least, most] = std::to_array<std::pair<int, int>>({{5, 10}, {11, 17}, {18, 20}})[GetParam() - 1];
    EXPECT_THAT(count(&Driver::BlockSeen::kind, 5), testing::AllOf(testing::Ge(least), testing::Le(most)));
}

TEST_P(SkillStrengthTest, ADeletedLineTakesARowForEachStrength) {
    for (const int stage : kStages) {
        SCOPED_TRACE(stage);
        begin(slot(5), stage);
        heap();
        fire(slot(5));
        const int erased = game().play()->erased;
        // A heap doesn't lie in perfect rows, so one block more or less is allowed. The checks
        // below use the number really erased: 10 leave 10 blocks and give 1000 points and 1000
        // coins.
        EXPECT_NEAR(erased, 5 * GetParam(), 1);
        EXPECT_EQ(std::ssize(game().blocks()), 20 - erased);
        EXPECT_EQ(game().play()->score, 100 * erased);
        EXPECT_EQ(currentPlay().GivingCoinValue, 100 * erased);
        EXPECT_EQ(currentPlay().SkillEraserBlockCount, erased);
        // The heap holds only the first and fifth kinds, so these two counters must account for
        // every erased block.
        EXPECT_EQ(erasedTargets()[0] + erasedTargets()[4], erased);
    }
}

TEST_F(SkillTest, AStrengthBeyondThreeEndsTheSkillWithNoEffect) {
    // Each slot is paired with the field that holds its skill's strength, which is overwritten
    // once begin() has set up the stage.
    for (const auto& [slot, strength] :
         {std::pair{4, &GameSystemManager::ChangeColorSkillValue}, {5, &GameSystemManager::DeleteLineSkillValue}}) {
        begin(slot);
        heap();
        gameState().*strength = 4;
        press();
        waitForGame();
        RespawnPointController::Instance()->Stop();
        seconds(2);
        EXPECT_EQ(game().blocks().size(), 20u);
        // The single block of the fifth kind is the one that heap() laid; no other has changed
        // colour.
        EXPECT_EQ(count(&Driver::BlockSeen::kind, 5), 1);
        EXPECT_EQ(game().play()->score, 0);
    }
}

TEST_F(SkillTest, ATappedBombErasesItsNeighboursOnce) {
    for (const int stage : kStages) {
        SCOPED_TRACE(stage);
        begin(3, stage);
        const auto [first, second, third, fourth, fifth] = targets();
        row({first, second, second, third, third});
        const Ref<Object> bomb = instantiate(PrefabsManager::BombBlock, {-1.16f, -2.6f});
        seconds(2);
        // Drops the sounds made so far, so that the list taken later holds the bomb's own.
        game().takeSounds();
        game().tap(pointOf(bomb->position));
        // The second tap must add neither a sound nor points; it still reads the bomb's position,
        // so the bomb has to be there after the first.
        game().tap(pointOf(bomb->position));
        seconds(0.1);
        shot("bomb");
        seconds(1);
        // The bomb's one sound, and none for each block that it takes.
        const auto sounds = game().takeSounds();
        EXPECT_THAT(sounds, testing::Contains("Sounds/Slot/SkillBombTap").Times(1));
        EXPECT_THAT(sounds, testing::Not(testing::Contains("Sounds/Slot/StressDelete")));
        EXPECT_FALSE(bomb);
        EXPECT_EQ(game().blocks().size(), 3u);
        // Both blocks of the second kind go and three blocks remain; the whole blast gives 300
        // points and a single combo.
        EXPECT_EQ(game().play()->score, 300);
        EXPECT_EQ(game().play()->combo, 1);
        EXPECT_EQ(erasedTargets(), (std::array{0, 2, 0, 0, 0}));
    }
}

TEST_F(SkillTest, TheButtonComesWithTheBlockThatFillsTheGauge) {
    begin(1);
    ASSERT_EQ(gameState().SkillGaugeValue, 12);
    // Four chains of three make the 12 that the gauge needs. The button is checked before each
    // chain, at 0, 3, 6 and 9, and must not react yet.
    for (int chain = 0; chain < 4; ++chain) {
        EXPECT_FALSE(canTap("SkillButton"));
        erase(row({1, 1, 1}));
    }
    shot("gauge_full");
    seconds(6);
    tap("SkillButton");
    waitForGame();
    seconds(6);
    EXPECT_EQ(game().play()->combo, 4) << "a skill renews the combo's window";
    EXPECT_THAT(game().takeSounds(), testing::Contains("Sounds/Voice/255"));
}

TEST_F(SkillTest, WithoutASkillAFullGaugeFiresNothing) {
    begin();
    press();
    EXPECT_EQ(game().play()->state, "GAME");
    EXPECT_TRUE(sees("MAX"));
}

TEST_F(SkillTest, TheEndOfASkillDoesNotResumeAPlayThatIsLostOrWon) {
    // std::function gives the two lambdas, whose types differ, one common type for the array.
    const std::function<void()> endings[] = {[] { currentPlay().OnChangeUpdateKillCamera(); },
                                             [] { GameDragController::Instance()->ClearChackFlag = true; }};
    for (const auto& end : endings) {
        begin(1);
        press();
        // Far enough into the skill for the play to end while the effect is still at work; the
        // skill's own end must then not set the state back to GAME.
        seconds(2.2);
        end();
        EXPECT_FALSE(game().runUntil([&] { return game().play()->state == "GAME"; }, 4));
    }
}

} // namespace
} // namespace morvex
