#include "engine/core/application.hpp"
#include "engine/files/profile.hpp"
#include "foundation/common.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/player/save_format.hpp"
#include "foundation/player/user_model.hpp"
#include "support/engine_test.hpp"

#include <climits>

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

/// A service that answers when the test says so.
struct HeldSaves : RemoteSaves {
    void upload(Texts texts, std::function<void()> done) override {
        requests.push_back([=, this] {
            for (const auto& [key, text] : texts) stored[key] = text;
            done();
        });
    }
    void download(std::vector<std::string> keys, std::function<bool(const Texts&)> accept,
                  std::function<void()> done) override {
        requests.push_back([=, this] {
            Texts texts = stored;
            std::erase_if(texts, [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
            if (accept(texts))
                done();
            else
                ++refusals;
        });
    }
    void answer() {
        for (const auto& request : std::exchange(requests, {})) request();
    }

    Texts stored;
    std::vector<std::function<void()>> requests;
    int refusals = 0;
};

class PlayerData : public EngineTest {
protected:
    PlayerData() {
        auto remote = std::make_unique<HeldSaves>();
        service = remote.get();
        userData().connect(std::move(remote));
        UserDate::Instance()->AccountId = "A";
    }

    void download() {
        userData().DownloadSaveData(true, true, true, countCall);
        service->answer();
    }

    HeldSaves* service;
    int calls = 0;
    const std::function<void()> countCall = [this] { ++calls; };
};

// The missions travel with the player record, which holds their rewards.
TEST_F(PlayerData, ANewPlayersTextsAreExactAndSurviveARoundTrip) {
    std::string characters = "{@M:1}";
    for (int id = 2; id <= 16; ++id) characters += fmt::format(",{{@M:{}}}", id);
    std::string photos = "{@R:0,@S:0}";
    for (int id = 1; id <= 150; ++id) photos += fmt::format(",{{@R:{},@S:0}}", id);
    const RemoteSaves::Texts expected{
        {"userSave", "{@1:10000,@2:0,@3:0,@4:0,@5:0,@6:0,@7:0,@8:0,@9:0,@A:0,@B:0,@C:0,@D:0,@E:0,@F:0,@G:0,@H:1,@I:0,"
                     "@J:0,@K:1,@L:[" +
                         characters + "],@T:36,@U:5}"},
        {"userStagePath", "{@N:[{@O:1,@P:0},{@O:151,@P:0}]}"},
        {"userPhotoPath", "{@Q:[" + photos + "]}"},
        {"userMissionPath", R"({"userMissionDtoList":[]})"}};

    userData().UploadSaveData(true, true, true);
    service->answer();
    EXPECT_EQ(service->stored, expected);

    userDto() = {};
    userData().UserStageDtoDic() = {};
    userData().UserPhotoDtoDic() = {};
    download();
    userData().UploadSaveData(true, true, true);
    service->answer();
    EXPECT_EQ(service->stored, expected);
}

TEST(SaveFormat, ReadsOlderTextsAndRefusesDamagedOnesWithoutAChange) {
    UserDto user{.FolderMaxNum = 48};
    ASSERT_TRUE(fromJson(DecodeJson(R"({@B:7,"unknown":[],@1:-3})"), user));
    EXPECT_EQ(std::tie(user.gameMoney, user.bestGameMoney, user.FolderMaxNum), std::tuple(-3, 7, 36));
    for (const char* text :
         {"", "null", "[]", "{@1:5", "{@1:5,@2:1.5}", "{@1:2147483648}", "{@1:5,@L:[3]}", "{@1:\"5\"}"})
        EXPECT_FALSE(fromJson(DecodeJson(text), user)) << text;
    EXPECT_EQ(user.gameMoney, -3);

    UserStageDictionary stages;
    ASSERT_TRUE(fromJson(DecodeJson("{@N:[{@O:5,@P:1},{@O:2},{@O:5,@P:3}]}"), stages));
    for (const char* text : {"{}", "{@N:null}", "{@Q:[]}", "7"})
        EXPECT_FALSE(fromJson(DecodeJson(text), stages)) << text;
    EXPECT_EQ(EncodeJson(toJson(stages)), "{@N:[{@O:5,@P:3},{@O:2,@P:0}]}");
}

TEST_F(PlayerData, UploadsOnlyModifiedPartsAndKeepsAChangeMadeMeanwhile) {
    userData().UpdateModifiedSaveData(countCall);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(service->requests, IsEmpty());

    UserModel::InsertUserPhotoDto(3);
    UserModel::InsertUserStageDto(2);
    userData().UpdateModifiedSaveData(countCall);
    UserModel::InsertUserStageDto(3);
    UserModel::UpdateGameMoney(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(userData().photoDataModified());

    service->answer();
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(service->stored, ElementsAre(Key("userPhotoPath"), Key("userStagePath")));
    EXPECT_FALSE(userData().photoDataModified());
    EXPECT_TRUE(userData().stageDataModified());
    EXPECT_TRUE(userData().userDataModified());
}

TEST_F(PlayerData, ADownloadReplacesOnlyThePartsThatCame) {
    service->stored["userStagePath"] = "{@N:[{@O:9,@P:2}]}";
    UserModel::UpdateGameMoney(5);
    UserModel::InsertUserStageDto(2);
    download();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UserModel::GetUserStageDtoByStageId(9)->MCoinCount, 2);
    EXPECT_EQ(UserModel::GetUserStageDtoByStageId(2), nullptr);
    EXPECT_FALSE(userData().stageDataModified());
    EXPECT_EQ(userDto().gameMoney, 10005);
    EXPECT_TRUE(userData().userDataModified());
}

TEST_F(PlayerData, ChangesGoUpBeforeADownloadAndOnQuitButOnlyToTheirOwnAccount) {
    service->stored["userSave"] = "{@1:500}";
    UserModel::UpdateGameMoney(1);
    application().onQuit.emit();
    download();
    EXPECT_EQ(userDto().gameMoney, 500) << "the defaults went over a save that had not been seen";

    UserModel::UpdateGameMoney(20);
    download();
    EXPECT_EQ(userDto().gameMoney, 520);

    UserModel::UpdateGameMoney(3);
    application().onQuit.emit();
    service->answer();
    EXPECT_THAT(service->stored["userSave"], testing::StartsWith("{@1:523,"));

    UserModel::UpdateGameMoney(1);
    UserDate::Instance()->AccountId = "B";
    service->stored["userSave"] = "{@1:77}";
    download();
    EXPECT_EQ(userDto().gameMoney, 77);
}

TEST_F(PlayerData, AnUnreadableDownloadFailsAndIsNeverOverwritten) {
    service->stored["userSave"] = "{@1:99";
    download();
    EXPECT_EQ(service->refusals, 1);
    EXPECT_EQ(calls, 0);

    UserModel::UpdateGameMoney(1);
    userData().UploadSaveData(true, true, true);
    application().onQuit.emit();
    service->answer();
    EXPECT_EQ(service->stored["userSave"], "{@1:99");

    service->stored["userSave"] = "{@1:99}";
    download();
    UserModel::UpdateGameMoney(1);
    userData().UpdateModifiedSaveData();
    service->answer();
    EXPECT_THAT(service->stored["userSave"], testing::StartsWith("{@1:100,"));
}

TEST_F(PlayerData, SettingsAndMissionsAreWrittenAtOnceAndReadByTheNextRun) {
    UserModel::SetUserConfigDtoByBgm(0.3f);
    UserModel::InsertUserMissionDto(3, 3);
    EXPECT_EQ(saveFile().read("userConfigSave"), R"({"seVolume":1,"bgmVolume":0.3,"voiceVolume":1})");
    EXPECT_EQ(saveFile().read("userMissionPath"), R"({"userMissionDtoList":[{"missionId":3,"status":3}]})");
    EXPECT_FALSE(userData().userDataModified());
    EXPECT_EQ(GameUserDataManager().UserConfigDto().bgmVolume, 0.3f);

    userData().AllDeleteSaveData();
    GameUserDataManager nextRun;
    EXPECT_EQ(nextRun.UserConfigDto().bgmVolume, 1);
    EXPECT_THAT(nextRun.UserMissionDtoList(), SizeIs(1));
}

TEST_F(PlayerData, AnUnreadableLocalEntryIsSetAsideForTheDefaults) {
    saveFile().write("userConfigSave", R"({"seVolume":0.5,"bgmVolume":"loud"})");
    EXPECT_EQ(userConfig().seVolume, 1);
    EXPECT_FALSE(saveFile().exists("userConfigSave"));
    EXPECT_TRUE(saveFile().exists("userConfigSave.damaged"));
    EXPECT_THAT(takeProblems(), SizeIs(1));
}

TEST_F(PlayerData, APlayRaisesBestsAndTotalsUnderTheSkillThatWasFired) {
    EXPECT_TRUE(UserModel::SetResultUserData(
        {.gameMoney = 30, .score = 900, .totalEraserBlock = 40, .maxCombo = 6, .gameMcoin = 2}));
    for (int skill = 1; skill <= 7; ++skill)
        EXPECT_FALSE(UserModel::SetResultUserData({.gameMoney = 1,
                                                   .score = 900,
                                                   .totalEraserBlock = 1,
                                                   .skillId = skill,
                                                   .skillBootCount = skill,
                                                   .skillEraserBlockCount = 10 * skill}));
    EXPECT_THAT(EncodeJson(toJson(userDto())),
                testing::StartsWith("{@1:10037,@2:900,@3:1,@4:2,@5:3,@6:4,@7:5,@8:10,@9:30,@A:7200,@B:30,@C:37,@D:40,"
                                    "@E:47,@F:8,@G:6,@H:1,@I:2,@J:2,"));
    EXPECT_TRUE(userData().userDataModified());
}

TEST_F(PlayerData, SpendingLeavesTheTotalAndSumsDoNotWrap) {
    UserModel::UpdateGameMoney(-10500);
    EXPECT_EQ(std::tie(userDto().gameMoney, userDto().totalGameMoney), std::tuple(-500, 0));
    for (int play = 0; play < 2; ++play) UserModel::SetResultUserData({.gameMoney = INT_MAX, .score = INT_MAX});
    EXPECT_EQ(std::tie(userDto().gameMoney, userDto().totalGameMoney, userDto().totalScore),
              std::tuple(INT_MAX, INT_MAX, INT_MAX));
}

TEST_F(PlayerData, AMissionPaysUnlessItsRewardIsAlreadyHeld) {
    const auto receive = [](int type, int item, int status = Common::MISSION_STATUS_ACHIEVEMENT) {
        return UserModel::SetMissionReceived({{.givingItemTypeId = type, .givingItemId = item, .amount = 7}, status});
    };
    using namespace Common;
    EXPECT_EQ(receive(GIVING_ITEM_TYPE_COIN, 0, MISSION_STATUS_ALREADY_RECEIVED), RECEIVED_RESULT_TYPE_DUPRICATE);
    EXPECT_EQ(receive(4, 0), RECEIVED_RESULT_TYPE_FAILED);
    EXPECT_FALSE(userData().userDataModified());
    EXPECT_EQ(receive(GIVING_ITEM_TYPE_COIN, 0), RECEIVED_RESULT_TYPE_SUCCESS);
    EXPECT_EQ(receive(GIVING_ITEM_TYPE_CHARACTER, 17), RECEIVED_RESULT_TYPE_SUCCESS);
    EXPECT_EQ(receive(GIVING_ITEM_TYPE_CHARACTER, 17), RECEIVED_RESULT_TYPE_DUPRICATE);
    EXPECT_EQ(userDto().gameMoney, 10007);
    EXPECT_THAT(userDto().CharacterList, SizeIs(17));
}

} // namespace
} // namespace morvex
