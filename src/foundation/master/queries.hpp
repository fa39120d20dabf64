#pragma once

#include "foundation/master/item_records.hpp"
#include "foundation/master/stage_records.hpp"

// The fixed questions that the game asks of the master tables. Each scans in table order and gives null for no match.
namespace morvex {

using MasterCharacterDto = CharacterRecord;
using MasterComboDto = ComboRecord;
using MasterGachaDto = GachaRecord;
using MasterRespawnDto = RespawnRecord;

/// A mission together with how far this player is with it. There is one for each mission, shared for the whole run.
struct MasterMissionDto : MissionRecord {
    int status = 9999; ///< One of Common::MISSION_STATUS_* once the missions have been listed by group.
    int activeValue = 0;
};

namespace MasterCharacterDao {
const MasterCharacterDto* GetMasterCharacterDtoById(int id);
/// The first whose sort number is at least this one.
const MasterCharacterDto* GetMasterCharacterDtoBySortNumberAscFirstRow(int sortNumber);
/// The last whose sort number is at most this one.
const MasterCharacterDto* GetMasterCharacterDtoBySortNumberDescLastRow(int sortNumber);
} // namespace MasterCharacterDao

namespace MasterComboDao {
/// The last step that the combo has reached.
const MasterComboDto* GetMasterComboDtoByActiveCombo(int combo);
} // namespace MasterComboDao

namespace MasterRespawnDao {
/// The first row that still applies at this many erased blocks.
const MasterRespawnDto* GetMasterRespawnDtoByTotalRemoveCountAsc(int totalRemoveCount);
/// The shortest interval of all rows, in seconds.
float GetMinMasterRespawnDto();
} // namespace MasterRespawnDao

namespace MasterMissionDao {
std::span<MasterMissionDto> GetAllMasterMissionDtoList();
MasterMissionDto* GetMasterMissionDtoById(int id);
/// Brings every mission's status up to date from the player's data and lists what the mission screen shows: each
/// group's next open mission, then the last mission of each group in which that one has been received.
std::vector<MasterMissionDto*> GetAllMasterMissionDtoListByMissionGroup();
} // namespace MasterMissionDao

} // namespace morvex
