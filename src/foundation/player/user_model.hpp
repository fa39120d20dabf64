#pragma once

#include "foundation/player/user_data.hpp"

namespace morvex {

struct MasterMissionDto;

/// What one finished play adds to the player record.
struct PlayTotals {
    int gameMoney = 0;
    int score = 0; ///< With the bonus.
    int totalEraserBlock = 0;
    int maxCombo = 0;
    int skillId = 0; ///< The kind of skill that was fired, one of Common::SKILL_ID_*.
    int skillBootCount = 0;
    int skillEraserBlockCount = 0;
    int gameMcoin = 0;
};

/// What the developer's mission button puts into the player record.
struct MissionFuel {
    int gameMoney = 0;
    int maxCombo = 0;
    int totalEraserBlock = 0;
    int bombSkillBootCount = 0;
    int bombSkillEraserBlockCount = 0;
    int colorSkillBootCount = 0;
    int deleteSkillBootCount = 0;
    int deleteSkillEraserBlockCount = 0;
    int bigSkillBootCount = 0;
    int rainbowSkillBootCount = 0;
    int gameMcoin = 0;
};

/// The ways in which the screens change the player's data. A change marks its part modified or writes the local file,
/// unless its comment says otherwise; nothing here uploads. Sums stop at the ends of int and no balance is checked.
namespace UserModel {

const UserCharacterDto* GetUserCharacterDtoByCharacterId(int characterId);
const UserMissionDto* GetUserMissionDtoByMissionId(int missionId);
/// Null while the stage is locked.
const UserStageDto* GetUserStageDtoByStageId(int stageId);

void UpdateGameMoney(int amount);
void UpdateGameMcoin(int amount);
/// Sets the premium coins; a positive amount also empties their total. Marks nothing.
void UpdateGameMcoinReset(int amount);

/// Records a finished play. True if it set a new best score.
bool SetResultUserData(const PlayTotals& play);
/// Grants a mission's reward and answers with one of Common::RECEIVED_RESULT_TYPE_*. The status is left to the caller.
int SetMissionReceived(const MasterMissionDto& mission);

/// Ignores an id that is no character. Marks nothing: the choice goes up with the next change.
void SetUserCharacterHomeSelectCharacter(int characterId);
void InserUserCharacterDto(int characterId);
void InsertUserMissionDto(int missionId, int status);
/// Unlocks a stage. One that was unlocked already loses its medals.
void InsertUserStageDto(int stageId);
/// Starts a photo's count at 0, whatever it was.
void InsertUserPhotoDto(int photoId);

void SetUserConfigDtoBySe(float volume);
void SetUserConfigDtoByBgm(float volume);
void SetUserConfigDtoByVoice(float volume);

// For the developer's buttons: coins, every character, one play, ten million points, the missions' counters.
void SetUserFuel();
void SetAllUserFuel();
void SetFuelPlay();
void SetFuelScore();
void SetFuelMission(const MissionFuel& fuel);

} // namespace UserModel
} // namespace morvex
