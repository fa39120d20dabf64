/*
 * Watches the field as a whole: the start sequence, the look of the stages, a heap that overflows,
 * a shake, and a bot that plays a stage. Most tests start through begin, which stops the spawner,
 * and those that need a growing heap start it again themselves.
 */
#include "puzzle/field_test.hpp"

#include "bot/field_player.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/master/cursors.hpp"

namespace morvex {
namespace {

constexpr int kManyErased = 1000;

bool isInTray(const Driver::BlockSeen& block) {
    return block.at.x > 15 && block.at.x < 535 && block.at.y < 958;
}

TEST_F(FieldTest, NothingComesBeforeTheReadySequenceIsOver) {
    launchStage(1);
    seconds(1);
    shot("ready_card");
    EXPECT_FALSE(canTap("PauseButton"));
    waitUntil([&] { return sees("始業"); }, "the call to start");
    seconds(0.2);
    shot("ready_go");
    EXPECT_THAT(game().takeSounds(), testing::IsSupersetOf({"Sounds/Bgm/play1", "Sounds/Slot/StartBusiness"}));
    EXPECT_EQ(game().play()->state, "READY");
    EXPECT_THAT(game().blocks(), testing::IsEmpty());
    waitForGame();
    frames(1);
    EXPECT_TRUE(canTap("PauseButton"));
}

TEST_F(FieldTest, EachStageHasItsOfficeAndItsOwnKinds) {
    // Stages 20 and 21 lie on either side of a change of office.
    for (const auto& [stage, office] : {std::pair{20, 1}, {21, 2}, {150, 8}}) {
        begin(kNoSkill, stage);
        EXPECT_TRUE(scenes().find(fmt::format("/BackGround/Office_{}", office))->active()) << stage;
        const StageMasterRecord& record = MasterStageMaster::record();
        const auto& kinds = currentPlay().fixedBlockSpriteList;
        EXPECT_EQ(std::ssize(kinds), record.stress_Appearance);
        // The first and last keys stand for the whole list, which holds as long as it is ordered
        // by kind.
        EXPECT_GE(kinds.begin()->first, record.clearStressID.front());
        EXPECT_LE(kinds.rbegin()->first, record.clearStressID.back());
    }
}

TEST_F(FieldTest, AHeapLeftAloneRaisesTheMusicAndSpillsOnlyIntoTheGutter) {
    begin();
    // At the fastest pace, at which blocks touch each other in the air.
    currentPlay().TotalBlockClearNumber = kManyErased;
    RespawnPointController::Instance()->Play();
    std::map<float, std::size_t> blocksAtPitch;
    const auto hasSpilt = [&] {
        // Keeps the count from the first moment a pitch is heard, since try_emplace leaves an
        // existing entry alone. A pitch that never came reads as 0 below and fails the check.
        blocksAtPitch.try_emplace(SoundSystemManager::music().pitch(), game().blocks().size());
        return game().play()->state == "KILL_CAMERA";
    };
    waitUntil(hasSpilt, "a spill", 70);
    EXPECT_GE(blocksAtPitch[1.2f], 22u);
    EXPECT_GT(blocksAtPitch[1.5f], blocksAtPitch[1.2f]);
    EXPECT_GE(game().blocks().size(), 33u);
    waitUntil([] { return gameState().GameContinueFlag; }, "the bin");
    // Blocks lost to the bin do not count as erased, so the number set at the start is unchanged.
    EXPECT_EQ(game().play()->erased, kManyErased);
}

TEST_F(FieldTest, AShakeStirsTheHeapWhichStaysInTheTrayAndComesToRest) {
    begin();
    RespawnPointController::Instance()->Play();
    seconds(18);
    RespawnPointController::Instance()->Stop();
    seconds(5);
    const auto jumps = [](const Ref<Object>& block) { return block->get<Body>()->velocity().y > 1; };
    for (int shake = 0; shake < 3; ++shake) {
        tap("ShakeButton");
        // The push shows in the velocities after one step; later the blocks would already be
        // falling back.
        frames(1);
        EXPECT_GE(std::ranges::count_if(scenes().findAllWithTag(kBlockTag), jumps), 4);
        seconds(1.5);
    }
    // Compares positions a second apart for exact equality, so a block that still creeps, or a
    // changed count, means not yet. Each call itself takes a second of play.
    const auto liesStill = [&] {
        const auto aMomentAgo = game().blocks();
        seconds(1);
        return std::ranges::equal(aMomentAgo, game().blocks(), {}, &Driver::BlockSeen::at, &Driver::BlockSeen::at);
    };
    waitUntil(liesStill, "the heap to settle", 40);
    EXPECT_TRUE(std::ranges::all_of(game().blocks(), isInTray));
}

TEST_F(FieldTest, TheBotReachesTheTargetsOfTheFirstStage) {
    launchStage(1);
    // True means that the bot got through the stage within the limit of 120; the score is then
    // checked against the stage's own target.
    EXPECT_TRUE(bot::FieldPlayer(game(), bot::habitsFor(1)).playStage(120));
    EXPECT_GE(game().play()->score, MasterStageMaster::record().clearScore);
}

} // namespace
} // namespace morvex
