#include "engine/ui/text.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "foundation/text/text_manager.hpp"
#include "support/engine_test.hpp"

#include <climits>

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MasterData = EngineTest;

TEST_F(MasterData, EveryBuiltTableLoadsAndAMissingOneIsAClearError) {
    EXPECT_THAT(masterTableNames(), testing::SizeIs(25));
    EXPECT_NO_THROW(GameMasterDataManager::Instance()->loadAll());
    EXPECT_THAT([] { GameMasterDataManager::Instance()->table("Absent"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("tables/Absent.json is missing")));
}

TEST_F(MasterData, AMissingTextOrSelectionIsBlankAndAProblem) {
    EXPECT_NE(textOf("Result/NextStage"), "");
    EXPECT_EQ(textOf("No/Such/Key"), "");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("No/Such/Key")));

    MasterStageMaster::select(12);
    EXPECT_EQ(MasterStageMaster::record().NextStageID, 13);
    MasterStageMaster::select(999);
    EXPECT_FALSE(MasterStageMaster::hasRecord());
    EXPECT_EQ(MasterStageMaster::record().NextStageID, 0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("StageMaster")));
}

TEST_F(MasterData, ALabelFollowsItsKeyAndTheLanguage) {
    Ref<Object> label;
    build([&](Object& scene) {
        label = scene.child("Panel").child("Label");
        label->add<Text>();
        label->add<TextData>("Result/NextStage");
    });
    frames(1);
    EXPECT_EQ(label->get<Text>()->text(), textOf("Result/NextStage"));

    label->get<TextData>()->setTextId("UIText/Check");
    EXPECT_EQ(label->get<Text>()->text(), textOf("UIText/Check"));

    TextManager::Instance()->setLanguage(Languages::English);
    EXPECT_EQ(label->get<Text>()->text(), masterRecord<TextMasterRecord>("UIText/Check").Language[1]);
}

TEST(Texts, AValueGoesIntoEveryPlaceholderAndIsNotReadAgain) {
    EXPECT_EQ(fillIn("{0}点 {1} {0}", "{0}!"), "{0}!点 {1} {0}!");
}

TEST_F(MasterData, MedalsOnlyGoUpAndNeedAnUnlockedStage) {
    MasterClearBonus::select(2);
    MasterClearBonus::setClearFlag(1);
    EXPECT_FALSE(MasterClearBonus::clearFlag(1));
    EXPECT_FALSE(userData().stageDataModified());

    MasterClearBonus::select(1);
    MasterClearBonus::setClearFlag(2);
    MasterClearBonus::setClearFlag(1);
    EXPECT_TRUE(MasterClearBonus::clearFlag(2));
    EXPECT_FALSE(MasterClearBonus::clearFlag(3));
    EXPECT_TRUE(userData().stageDataModified());
}

TEST_F(MasterData, ThresholdQueriesIncludeTheirBoundAndDoNotWrap) {
    using namespace MasterRespawnDao;
    const auto& respawn = masterTable<RespawnRecord>();
    EXPECT_EQ(GetMasterRespawnDtoByTotalRemoveCountAsc(respawn[0]->totalRemoveCount), respawn[0]);
    EXPECT_EQ(GetMasterRespawnDtoByTotalRemoveCountAsc(respawn[0]->totalRemoveCount + 1), respawn[1]);
    EXPECT_EQ(GetMasterRespawnDtoByTotalRemoveCountAsc(INT_MAX), nullptr);
    EXPECT_LT(GetMinMasterRespawnDto(), respawn[0]->respawnScond);

    using namespace MasterComboDao;
    const auto& combo = masterTable<ComboRecord>();
    EXPECT_EQ(GetMasterComboDtoByActiveCombo(combo[0]->combo - 1), nullptr);
    EXPECT_EQ(GetMasterComboDtoByActiveCombo(combo[1]->combo - 1), combo[0]);
    EXPECT_EQ(GetMasterComboDtoByActiveCombo(combo[1]->combo), combo[1]);
}

TEST_F(MasterData, EachGroupShowsItsNextMissionAndFinishedGroupsComeLast) {
    using namespace MasterMissionDao;
    const auto fresh = GetAllMasterMissionDtoListByMissionGroup();
    ASSERT_GT(fresh.size(), 2u);
    for (const MasterMissionDto* mission : fresh) {
        EXPECT_EQ(mission->orderNumber, 1);
        EXPECT_EQ(mission->status, Common::MISSION_STATUS_NOT_ACHIEVED);
    }

    const MasterMissionDto* lastOfFirstGroup = nullptr;
    for (const MasterMissionDto& mission : GetAllMasterMissionDtoList()) {
        if (mission.missionGroupId != fresh[0]->missionGroupId) continue;
        UserModel::InsertUserMissionDto(mission.id, Common::MISSION_STATUS_ALREADY_RECEIVED);
        lastOfFirstGroup = &mission;
    }
    UserModel::InsertUserMissionDto(fresh[1]->id, Common::MISSION_STATUS_ALREADY_RECEIVED);

    const auto shown = GetAllMasterMissionDtoListByMissionGroup();
    ASSERT_EQ(shown.size(), fresh.size());
    EXPECT_EQ(shown.front()->missionGroupId, fresh[1]->missionGroupId);
    EXPECT_EQ(shown.front()->orderNumber, 2);
    EXPECT_EQ(shown.back(), lastOfFirstGroup);
    EXPECT_EQ(GetMasterMissionDtoById(fresh[1]->id)->status, Common::MISSION_STATUS_ALREADY_RECEIVED);
}

} // namespace
} // namespace morvex
