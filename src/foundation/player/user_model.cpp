/*
 * Changes the player's record, missions, stages, photos and volumes held by userData(). Most
 * record changes start with changeUser(), which marks the record and hands out a reference to
 * edit, and counters grow through add(), which stops at the ends of int. Missions, stages, photos
 * and volumes are edited first and saved afterwards. Play results and mission rewards are built on
 * the smaller calls, such as UpdateGameMoney, so that earned coins reach both the balance and the
 * running total.
 */
#include "foundation/player/user_model.hpp"

#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/util/log_util.hpp"

#include <cstdint>
#include <limits>

namespace morvex {
namespace {

// The sum is formed in 64 bits and then clamped, so it cannot overflow: 2,147,483,000 plus 1,000
// gives 2,147,483,647. Zero is no floor: 5 plus -8 gives -3.
void add(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

void raise(int& best, int value) {
    best = std::max(best, value);
}

/// The player record, marked modified.
UserDto& changeUser() {
    // Marking comes before the edit, so a caller needs no further call once it has changed the
    // record through the reference.
    userData().SaveUserDto();
    return userDto();
}

// Only the bomb and delete-line skills have a counter for erased blocks; for the other kinds
// `erased` is dropped. A skill id without a case changes nothing.
void addSkillTotals(UserDto& user, int skillId, int uses, int erased = 0) {
    switch (skillId) {
    case Common::SKILL_ID_BOMB:
        add(user.totalBombSkillCount, uses);
        add(user.totalBombSkillEraserBlockCount, erased);
        break;
    case Common::SKILL_ID_DELETE_LINE:
        add(user.totalDeleteLineSkillCount, uses);
        add(user.totalDeleteLineSkillEraserBlockCount, erased);
        break;
    case Common::SKILL_ID_COLOR_CHANGE: add(user.totalColorChangeSkillCount, uses); break;
    case Common::SKILL_ID_BIG_BLOCK: add(user.totalBigBlockSkillCount, uses); break;
    case Common::SKILL_ID_RAINBOW_BLOCK: add(user.totalRainbowBlockSkillCount, uses); break;
    }
}

// The member pointer picks which of the volumes is set. The save must follow the assignment, or it
// would work on the old value.
void setVolume(float UserConfigDto::*which, float volume) {
    userData().UserConfigDto().*which = volume;
    userData().SaveUserConfigDto();
}

// Returns a pointer into the vector itself, or null if no entry matches. It dangles once the list
// is cleared or grows into new memory, so don't keep it across an insert.
template <class Dto>
const Dto* firstWith(const std::vector<Dto>& list, int Dto::*field, int value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const UserCharacterDto* UserModel::GetUserCharacterDtoByCharacterId(int characterId) {
    return firstWith(userDto().CharacterList, &UserCharacterDto::characterId, characterId);
}

const UserMissionDto* UserModel::GetUserMissionDtoByMissionId(int missionId) {
    return firstWith(userData().UserMissionDtoList(), &UserMissionDto::missionId, missionId);
}

const UserStageDto* UserModel::GetUserStageDtoByStageId(int stageId) {
    return userData().UserStageDtoDic().find(stageId);
}

void UserModel::UpdateGameMoney(int amount) {
    UserDto& user = changeUser();
    add(user.gameMoney, amount);
    // Spending lowers the balance but not the total. From a balance of 300 and a total of 1,000,
    // -100 leaves 200 and 1,000, and a following +50 gives 250 and 1,050.
    if (amount > 0) add(user.totalGameMoney, amount);
}

void UserModel::UpdateGameMcoin(int amount) {
    UserDto& user = changeUser();
    add(user.gameMcoin, amount);
    if (amount > 0) add(user.totalGameMcoin, amount);
}

// Replaces the balance instead of adding to it. Zero or a negative amount leaves the total as it
// was.
void UserModel::UpdateGameMcoinReset(int amount) {
    userDto().gameMcoin = amount;
    if (amount > 0) userDto().totalGameMcoin = 0;
}

bool UserModel::SetResultUserData(const PlayTotals& play) {
    UserDto& user = changeUser();
    // Must be read before the bests are raised, since afterwards the score could no longer exceed
    // the best. A tie is no new best: 500 against 500 gives false.
    const bool newBest = play.score > user.bestScore;
    raise(user.bestScore, play.score);
    raise(user.bestGameMoney, play.gameMoney);
    raise(user.bestMaxCombo, play.maxCombo);
    raise(user.bestEraserBlock, play.totalEraserBlock);
    // These go through the update calls, not add(), so that the running totals of coins rise too.
    UpdateGameMoney(play.gameMoney);
    UpdateGameMcoin(play.gameMcoin);
    add(user.totalPlay, 1);
    add(user.totalScore, play.score);
    add(user.totalEraserBlock, play.totalEraserBlock);
    addSkillTotals(user, play.skillId, play.skillBootCount, play.skillEraserBlockCount);
    return newBest;
}

// Coins are guarded only by the status in `mission`, so the caller must record the reward as
// received or a second call pays again. A character is also checked against the owned list. An
// item type without a case grants nothing and answers FAILED.
int UserModel::SetMissionReceived(const MasterMissionDto& mission) {
    if (mission.status == Common::MISSION_STATUS_ALREADY_RECEIVED) return Common::RECEIVED_RESULT_TYPE_DUPRICATE;
    switch (mission.givingItemTypeId) {
    case Common::GIVING_ITEM_TYPE_COIN: UpdateGameMoney(mission.amount); return Common::RECEIVED_RESULT_TYPE_SUCCESS;
    case Common::GIVING_ITEM_TYPE_CHARACTER:
        if (GetUserCharacterDtoByCharacterId(mission.givingItemId)) return Common::RECEIVED_RESULT_TYPE_DUPRICATE;
        InserUserCharacterDto(mission.givingItemId);
        return Common::RECEIVED_RESULT_TYPE_SUCCESS;
    default: return Common::RECEIVED_RESULT_TYPE_FAILED;
    }
}

void UserModel::SetUserCharacterHomeSelectCharacter(int characterId) {
    // The id is looked up in the master data first, so an unknown one leaves the earlier choice in
    // place.
    if (MasterCharacterDao::GetMasterCharacterDtoById(characterId))
        userDto().selectCharacterId = characterId;
    else
        LogUtil::Log("該当しないキャラクタIDです。");
}

// Appends without looking for the id. Callers keep the list free of doubles: SetMissionReceived
// checks for the character first, SetAllUserFuel empties the list.
void UserModel::InserUserCharacterDto(int characterId) {
    changeUser().CharacterList.push_back({characterId});
}

// For a mission that has no entry yet: lookups return the first match, so a later entry with the
// same id would stay hidden behind it.
void UserModel::InsertUserMissionDto(int missionId, int status) {
    userData().UserMissionDtoList().push_back({missionId, status});
    userData().SaveUserMissionDtoList();
}

void UserModel::InsertUserStageDto(int stageId) {
    // An entry with the same id is overwritten where it stands, so the stored order of the stages
    // does not change.
    userData().UserStageDtoDic().set({.stageId = stageId});
    userData().SaveUserStageDtoList();
}

void UserModel::InsertUserPhotoDto(int photoId) {
    userData().UserPhotoDtoDic().set({.PhotoID = photoId});
    userData().SaveUserPhotoDtoList();
}

void UserModel::SetUserConfigDtoBySe(float volume) {
    setVolume(&UserConfigDto::seVolume, volume);
}

void UserModel::SetUserConfigDtoByBgm(float volume) {
    setVolume(&UserConfigDto::bgmVolume, volume);
}

void UserModel::SetUserConfigDtoByVoice(float volume) {
    setVolume(&UserConfigDto::voiceVolume, volume);
}

// Counts as earned money, so the running total rises by the same 10,000.
void UserModel::SetUserFuel() {
    UpdateGameMoney(10000);
}

void UserModel::SetAllUserFuel() {
    // Emptied first, so that characters already owned are not listed twice.
    changeUser().CharacterList.clear();
    for (const CharacterRecord& character : masterTable<CharacterRecord>()) InserUserCharacterDto(character.id);
}

void UserModel::SetFuelPlay() {
    add(changeUser().totalPlay, 1);
}

void UserModel::SetFuelScore() {
    // Near the top the gain is cut: 2,140,000,000 becomes 2,147,483,647.
    add(changeUser().totalScore, 10'000'000);
}

// Mixes two ways of writing: the bests and totalGameMcoin are overwritten, even by lower values,
// while erased blocks and skill counts are added to what is there, so pressing twice doubles only
// the latter. The coin balances are not touched.
void UserModel::SetFuelMission(const MissionFuel& fuel) {
    UserDto& user = changeUser();
    user.bestGameMoney = fuel.gameMoney;
    user.bestMaxCombo = fuel.maxCombo;
    user.bestEraserBlock = fuel.totalEraserBlock;
    user.totalGameMcoin = fuel.gameMcoin;
    add(user.totalEraserBlock, fuel.totalEraserBlock);
    addSkillTotals(user, Common::SKILL_ID_BOMB, fuel.bombSkillBootCount, fuel.bombSkillEraserBlockCount);
    addSkillTotals(user, Common::SKILL_ID_COLOR_CHANGE, fuel.colorSkillBootCount);
    addSkillTotals(user, Common::SKILL_ID_DELETE_LINE, fuel.deleteSkillBootCount, fuel.deleteSkillEraserBlockCount);
    addSkillTotals(user, Common::SKILL_ID_BIG_BLOCK, fuel.bigSkillBootCount);
    addSkillTotals(user, Common::SKILL_ID_RAINBOW_BLOCK, fuel.rainbowSkillBootCount);
}

} // namespace morvex
