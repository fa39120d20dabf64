/*
 * Plays through the mission list: measuring progress, claiming a reward, moving on to the next
 * mission and surviving a crash in between. Tests put play results or master values in place in
 * the launch hook, claim by the button or directly through the controller, and then compare list,
 * money and the player's records. The record of a claimed mission and its payment must go
 * together, which is why both are looked at after a restart.
 */
#include "foundation/common.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "screens/missions/mission_model.hpp"
#include "screens/missions/mission_screen.hpp"
#include "support/game_test.hpp"

#include <gmock/gmock.h>

namespace morvex {
namespace {

constexpr int kFirstPlay = 101;
constexpr int kTenPlays = 102;

// Returns the loaded record itself, so a test can also change a mission through it. The id must
// exist, as the result is dereferenced unchecked.
MasterMissionDto& mission(int id) {
    return *MasterMissionDao::GetMasterMissionDtoById(id);
}

// Goes past the button, so a claim can be made that the screen would not offer.
void claim(int id) {
    MissionListController::Instance()->OnMissionGivingItemReceved(id);
}

using MissionsTest = GameTest;

TEST_F(MissionsTest, AMetMissionPaysOnceForGoodAndMakesWayForTheNext) {
    // One play meets the first mission but not the one for ten plays.
    launchAt("Home", [] { UserModel::SetResultUserData({.score = 900, .totalEraserBlock = 21, .maxCombo = 3}); });
    // Worked out before the claim, as the sum that a single payment must give.
    const int paid = userDto().gameMoney + mission(kFirstPlay).amount;
    tap("MissionButton");
    waitForScene("Mission");
    shot("missions");

    tap("ReceiveButton");
    // A second claim of the same mission and one of an unmet mission; neither may pay.
    claim(kFirstPlay);
    claim(kTenPlays);
    settle();
    shot("mission-reward");
    EXPECT_TRUE(sees(mission(kFirstPlay).givingItemDescription));
    EXPECT_THAT(game().takeSounds(), testing::Contains("Sounds/Se/JingleMission").Times(1));
    EXPECT_EQ(textAt("Money/Text"), std::to_string(paid));
    EXPECT_FALSE(userData().userDataModified()) << "the reward must not wait for an orderly quit";
    // The next mission waits until the popup has been closed.
    EXPECT_FALSE(sees(mission(kTenPlays).description));

    tap("RewardPopup/Panel/CloseButton");
    settle();
    EXPECT_TRUE(sees(mission(kTenPlays).description));
    EXPECT_FALSE(sees(mission(kFirstPlay).description));
    tap("HomeButton");
    waitForScene("Home");

    // A restart shows that the payment and the claim were both stored.
    launchAt("Mission");
    EXPECT_EQ(userDto().gameMoney, paid);
    EXPECT_TRUE(sees(mission(kTenPlays).description));
    EXPECT_FALSE(canTap("ReceiveButton"));
}

// Killed during a claim, the game starts again with the mission claimed and paid, or neither. The parameter is the
// frames that the game runs after the tap; the network is down meanwhile, so the claim can't be confirmed.
class ACrashDuringAClaim : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ACrashDuringAClaim, LeavesItPaidOnce) {
    // Passed to both launches, because the crash may have lost the play count that meets the
    // mission.
    const auto playedOnce = [] { userDto().totalPlay = 1; };
    launchAt("Mission", playedOnce);
    const int before = userDto().gameMoney;
    const int reward = mission(kFirstPlay).amount;
    game().setOffline(true);
    tap("ReceiveButton");
    // With 0 frames the crash follows the tap itself; with 30 the claim has had time to get under
    // way.
    frames(GetParam());
    EXPECT_FALSE(sees(mission(kFirstPlay).givingItemDescription)) << "the reward was shown before it was safe";
    crash();

    launchAt("Mission", playedOnce);
    // Either outcome is allowed, but the money has to match it.
    const bool claimed = UserModel::GetUserMissionDtoByMissionId(kFirstPlay) != nullptr;
    EXPECT_EQ(userDto().gameMoney, before + (claimed ? reward : 0));
    if (claimed) return;
    // An unclaimed mission must still be open and pay in full this time.
    tap("ReceiveButton");
    settle();
    EXPECT_EQ(userDto().gameMoney, before + reward);
}

INSTANTIATE_TEST_SUITE_P(MissionsTest, ACrashDuringAClaim, testing::Values(0, 1, 2, 30));

// 300 plays meet the group's five missions, 101 to 105, so they can be claimed one after another.
TEST_F(MissionsTest, AFinishedGroupGoesToTheEndOfTheList) {
    launchAt("Mission", [] { userDto().totalPlay = 300; });
    for (int step = 0; step < 5; ++step) {
        tap("ReceiveButton");
        tap("RewardPopup/Panel/CloseButton");
        settle();
    }
    // The finished group has left the top of the list and is found only after scrolling down.
    EXPECT_FALSE(sees(textOf("Mission/Finished")));
    for (int swipe = 0; swipe < 4; ++swipe) game().swipe({200, 1000}, {200, 350});
    settle();
    EXPECT_TRUE(sees(mission(105).description));
    EXPECT_TRUE(sees(textOf("Mission/Finished")));
    shot("missions-end");
}

TEST_F(MissionsTest, ACharacterIsGrantedOnlyToAPlayerWithoutIt) {
    launchAt("Mission", [] {
        userDto().totalPlay = 1;
        mission(kFirstPlay).givingItemTypeId = Common::MISSION_GIVING_ITEM_TYPE_CHARACTER;
        mission(kFirstPlay).givingItemId = 7;
    });
    tap("ReceiveButton");
    settle();
    // A new player owns character 7 already, so the claim is turned down and leaves no record.
    EXPECT_FALSE(UserModel::GetUserMissionDtoByMissionId(kFirstPlay));

    // Once the character is taken away, the same tap grants it.
    std::erase_if(userDto().CharacterList, [](UserCharacterDto owned) { return owned.characterId == 7; });
    tap("ReceiveButton");
    settle();
    EXPECT_TRUE(UserModel::GetUserCharacterDtoByCharacterId(7));
    EXPECT_TRUE(scenes().find("Stage/Character")->active());
    shot("mission-character");
}

TEST_F(MissionsTest, EachGroupMeasuresItsOwnSideOfThePlays) {
    launchAt("Mission", [] {
        // Five plays with equal money, score, blocks and combo, one for each skill. The counts
        // that belong to a skill differ, so mixed up skills would show.
        for (int skill = Common::SKILL_ID_BOMB; skill <= Common::SKILL_ID_RAINBOW_BLOCK; ++skill) {
            UserModel::SetResultUserData({.gameMoney = 200,
                                          .score = 300,
                                          .totalEraserBlock = 40,
                                          .maxCombo = 7,
                                          .skillId = skill,
                                          .skillBootCount = 10 + skill,
                                          .skillEraserBlockCount = 20 + skill});
        }
    });
    std::vector<int> counters;
    for (const MasterMissionDto* shown : MasterMissionDao::GetAllMasterMissionDtoListByMissionGroup()) {
        const auto progress = MissionModel::progressOf(*shown).value();
        counters.push_back(progress.counter);
        // The number a player reads in the description must be the one that is measured.
        EXPECT_THAT(shown->description, testing::HasSubstr(std::to_string(progress.target)));
        EXPECT_GT(progress.target, 0);
    }
    // Score shows the pattern: 300 is the best single play and 1500 the sum of five. Money gives
    // 200 and 1000, blocks 40 and 200. The last seven belong to skills, such as 11 uses and 21
    // blocks for skill 1.
    EXPECT_THAT(counters, testing::ElementsAre(5, 300, 1500, 200, 1000, 7, 40, 200, 11, 21, 12, 14, 13, 23, 15));
    // No group has this number, so its condition counts as not met.
    EXPECT_FALSE(MissionModel::CheckMissionCondition({{.missionGroupId = 16}}));
}

} // namespace
} // namespace morvex
