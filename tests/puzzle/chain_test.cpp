/*
 * Lays out short rows of blocks, draws a finger over them and checks which ones link, what the
 * chain earns and how it ends. The spawner stands still after begin, so the heap is just what a
 * test placed. Links form while the finger is down, and the chain is settled when it lifts; erase
 * does both and then waits 0.6 seconds.
 */
#include "puzzle/field_test.hpp"

namespace morvex {
namespace {

using testing::Contains;
using testing::Not;

class ChainTest : public FieldTest {};

// Targets are counted by kind, with kind 1 at index 0: three blocks of kind 2 give {0, 3}. A
// rainbow in the chain adds 20 coins to the score's worth: 600 becomes 620 with one, 1500 becomes
// 1540 with two.
TEST_F(ChainTest, ADragAlongARowErasesWhatTheRulesAllow) {
    const struct {
        const char* what;
        std::vector<int> kinds;
        int erased;
        int score;
        int coins;
        std::array<int, 5> targets;
    } cases[] = {
        {"two are too few", {1, 1}, 0, 0, 0, {}},
        {"three", {2, 2, 2}, 3, 100, 100, {0, 3}},
        {"five", {1, 1, 1, 1, 1}, 5, 600, 600, {5}},
        {"another kind is passed over, and the next is out of reach", {1, 1, 1, 2, 1}, 3, 100, 100, {3}},
        {"a rainbow changes the kind, and the last one counts", {1, kRainbow, 3}, 3, 600, 620, {0, 0, 3}},
        {"ending on a rainbow counts for no kind", {1, kRainbow, kRainbow}, 3, 1500, 1540, {}},
        {"a big block reaches over others", {1, 1, 2, kBig}, 3, 1500, 1500, {3}},
        {"a rainbow beside a big block cancels", {1, kRainbow, kBig}, 0, 0, 0, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        begin();
        const Blocks blocks = row(expected.kinds);
        // Throws away the sounds of laying out the row, so that the next call returns those of the
        // erasing.
        game().takeSounds();
        // One sample at each end: nothing between them may be skipped.
        erase({blocks.front(), blocks.back()});
        const auto sounds = game().takeSounds();
        EXPECT_THAT(sounds, Contains("Sounds/Slot/DeleteStress").Times(expected.erased > 0 ? 1 : 0));
        EXPECT_THAT(sounds, Not(Contains("Sounds/Slot/StressDelete")));
        EXPECT_EQ(game().play()->erased, expected.erased);
        EXPECT_EQ(game().blocks().size(), expected.kinds.size() - expected.erased);
        EXPECT_EQ(textAt("Score"), std::to_string(expected.score));
        EXPECT_EQ(erasedTargets(), expected.targets);
        // The score is there at once, but the coins are still on their way when erase returns and
        // are counted up later.
        EXPECT_EQ(textAt("Coin"), "0");
        seconds(1.5);
        EXPECT_EQ(textAt("Coin"), std::to_string(expected.coins));
    }
}

TEST_F(ChainTest, SteppingBackDropsTheLastLinkButNeverTheSecond) {
    begin();
    const Blocks blocks = row({1, 1, 1, 1});
    trace(blocks);
    EXPECT_EQ(chainLength(), 4u);
    EXPECT_FLOAT_EQ(blocks[3]->object().scale.x, 0.8f);
    shot("chain");
    // Back to the third block leaves 3 links, back to the second leaves 2, and the first changes
    // nothing more.
    for (const auto& [back, length] : {std::pair{2, 3u}, {1, 2u}, {0, 2u}}) {
        game().move(pointOf(blocks[back]));
        EXPECT_EQ(chainLength(), length);
    }
    EXPECT_FLOAT_EQ(blocks[3]->object().scale.x, 1);
    // Links the third block again, so lifting the finger erases three and spares the fourth.
    game().move(pointOf(blocks[2]));
    game().up();
    EXPECT_EQ(game().play()->erased, 3);
    EXPECT_TRUE(blocks[3]->isAlive());
}

TEST_F(ChainTest, ASwipeFromBesideTheHeapCannotStepBackIntoAnEarlierChain) {
    begin();
    const Blocks blocks = row({1, 1, 2});
    // Two are too few to erase, so both blocks are still there for the second swipe, but the chain
    // must be gone.
    erase({blocks[0], blocks[1]});
    game().down(pointOf(blocks[0]) - Vec2{0, 200});
    game().move(pointOf(blocks[0]));
    EXPECT_EQ(chainLength(), 0u);
    game().up();
    EXPECT_EQ(game().play()->erased, 0);
}

TEST_F(ChainTest, ABlockDiesOnceAndTakesItsChainWithIt) {
    begin();
    const Blocks blocks = row({1, 1, 1});
    trace(blocks);
    blocks[1]->Death(Common::BLOCK_TYPE_BOMB, 0.2f);
    // A second death must change nothing: one block counts as erased, and lifting the finger
    // afterwards erases no others.
    blocks[1]->Death(Common::BLOCK_TYPE_NORMAL, 1.2f);
    game().up();
    EXPECT_EQ(game().play()->erased, 1);
    EXPECT_EQ(game().play()->score, 0);

    // The pool hands the same object out again, and nothing of its former life follows it.
    RespawnPointController::Instance()->Play();
    seconds(1.1);
    RespawnPointController::Instance()->Stop();
    // Still falling, so it cannot be linked yet, although it was fixed in its former life.
    EXPECT_FALSE(blocks[1]->FixedFlag());
    seconds(4);
    EXPECT_TRUE(blocks[1]->isAlive() && blocks[1]->FixedFlag());
    EXPECT_EQ(blocks[1]->blockNumber, 3);
    EXPECT_EQ(blocks[1]->object().find("Face")->scale, (Vec2{1, 1}));
}

TEST_F(ChainTest, AComboGrowsWithinItsWindowAndEndsAfterIt) {
    begin();
    erase(row({1, 1, 1}));
    erase(row({2, 2, 2, 2}));
    EXPECT_EQ(textAt("Combo/Value"), "2");
    EXPECT_EQ(game().play()->score, 100 + 303);
    // With the 0.6 seconds inside erase, this is 7.8 seconds after the release; the next step
    // makes it 8.1, and the combo has ended in between.
    seconds(7.2);
    EXPECT_EQ(game().play()->combo, 2);
    seconds(0.3);
    EXPECT_FALSE(sees("いいね"));
    EXPECT_EQ(currentPlay().MaxCombo, 2);

    erase(row({3, 3, 3}));
    // While this flag is set the window does not run out, so even 20 seconds leave the combo
    // standing.
    gameState().GameContinueFlag = true;
    seconds(20);
    EXPECT_EQ(game().play()->combo, 1);
}

} // namespace
} // namespace morvex
