/*
 * Measures missions through a table that ties a group id to a counter of the player and to the
 * mission's field for the goal. progressOf finds the row and reads both values, and
 * CheckMissionCondition builds on it, so a new group needs only a new row. SetUserMissionDto
 * stands apart and writes to the local save.
 */
#include "screens/missions/mission_model.hpp"

#include "foundation/common.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/player/user_model.hpp"

namespace morvex {
namespace {

using namespace Common;

// The pointers to members name fields, not values, so one constant table serves any player and any
// mission. A row that names no target uses conditionValue.
struct Group {
    int id;
    int UserDto::*counter;
    int MissionRecord::*target = &MissionRecord::conditionValue;
};

// Rows for skill missions must name this target; with the default they would be measured against
// conditionValue.
constexpr auto kSkillTarget = &MissionRecord::conditionValue2;
constexpr auto kGroups = std::to_array<Group>({
    {MISSION_GROUP_ID_TOTAL_PLAY_COUNT, &UserDto::totalPlay},
    {MISSION_GROUP_ID_PLAY_SCORE, &UserDto::bestScore},
    {MISSION_GROUP_ID_TOTAL_SCORE, &UserDto::totalScore},
    {MISSION_GROUP_ID_PLAY_GAME_MONEY, &UserDto::bestGameMoney},
    {MISSION_GROUP_ID_TOTAL_GAME_MONEY, &UserDto::totalGameMoney},
    {MISSION_GROUP_ID_MAX_COMBO_COUNT, &UserDto::bestMaxCombo},
    {MISSION_GROUP_ID_PLAY_BLOCK_DELETE_COUNT, &UserDto::bestEraserBlock},
    {MISSION_GROUP_ID_TOTAL_BLOCK_DELETE_COUNT, &UserDto::totalEraserBlock},
    {MISSION_GROUP_ID_TOTAL_BOMB_SKILL_USE_COUNT, &UserDto::totalBombSkillCount, kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_BOMB_SKILL_BLOCK_DELETE_COUNT, &UserDto::totalBombSkillEraserBlockCount, kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_COLOR_CHANGE_SKILL_USE_COUNT, &UserDto::totalColorChangeSkillCount, kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_BIG_BLOCK_SKILL_USE_COUNT, &UserDto::totalBigBlockSkillCount, kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_DELETE_LINE_SKILL_USE_COUNT, &UserDto::totalDeleteLineSkillCount, kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_DELETE_LINE_SKILL_BLOCK_DELETE_COUNT, &UserDto::totalDeleteLineSkillEraserBlockCount,
     kSkillTarget},
    {MISSION_GROUP_ID_TOTAL_RAINBOW_SKILL_USE_COUNT, &UserDto::totalRainbowBlockSkillCount, kSkillTarget},
});

} // namespace

std::optional<MissionProgress> MissionModel::progressOf(const MasterMissionDto& mission) {
    const auto group = std::ranges::find(kGroups, mission.missionGroupId, &Group::id);
    if (group == kGroups.end()) return std::nullopt;
    // In the play score group, a bestScore of 800 and a conditionValue of 1000 give {800, 1000},
    // which is not met.
    return MissionProgress{userDto().*group->counter, mission.*group->target};
}

bool MissionModel::CheckMissionCondition(const MasterMissionDto& mission) {
    const auto progress = progressOf(mission);
    return progress && progress->isMet();
}

void MissionModel::SetUserMissionDto(int missionId) {
    if (UserModel::GetUserMissionDtoByMissionId(missionId)) return;
    UserModel::InsertUserMissionDto(missionId, MISSION_STATUS_ALREADY_RECEIVED);
}

} // namespace morvex
