/*
 * Answers the game's lookups by scanning tables in order, and lists the missions to show. The
 * combo, respawn and sort number lookups share two bound scans. Missions are copied once into
 * run-wide entries that can be changed; the listing by group first writes the player's status into
 * them and then picks, so pointers handed out earlier see the new status too.
 */
#include "foundation/master/queries.hpp"

#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"

#include <algorithm>
#include <ranges>

namespace morvex {
namespace {

// Stops at the first match in table order, which is the nearest value only if the column ascends.
// With rows 10, 20, 30, a bound of 15 gives the row with 20, and 31 gives null.
template <class Record>
const Record* firstAtLeast(int Record::*column, int bound) {
    for (const Record& record : masterTable<Record>())
        if (record.*column >= bound) return &record;
    return nullptr;
}

// Walks from the end, so in an ascending column it finds the greatest value within the bound. With
// rows 10, 20, 30, a bound of 25 gives the row with 20, and 9 gives null.
template <class Record>
const Record* lastAtMost(int Record::*column, int bound) {
    for (const Record& record : masterTable<Record>() | std::views::reverse)
        if (record.*column <= bound) return &record;
    return nullptr;
}

// The tables are handed out as const, so the status needs copies to live in. The list must not
// grow after this constructor, because spans and pointers into it are given out.
struct MissionCopies {
    MissionCopies() {
        for (const MissionRecord& record : masterTable<MissionRecord>()) list.push_back({record});
    }

    std::vector<MasterMissionDto> list;
};

using Missions = std::vector<MasterMissionDto*>;

/// The groups in the order of their first members.
std::vector<Missions> missionGroups() {
    std::vector<Missions> groups;
    std::map<int, std::size_t> positions;
    for (MasterMissionDto& mission : MasterMissionDao::GetAllMasterMissionDtoList()) {
        // `emplace` leaves an existing entry alone, so the current size becomes a position only
        // for a new group. Group ids 7, 3, 7 give 7 position 0 and 3 position 1, and the third
        // mission joins position 0.
        const auto [position, isNew] = positions.emplace(mission.missionGroupId, groups.size());
        if (isNew) groups.emplace_back();
        groups[position->second].push_back(&mission);
    }
    return groups;
}

// The initial 9999 doesn't count as open, so the statuses have to be filled in before this is
// asked.
bool isOpen(const MasterMissionDto* mission) {
    return mission->status == Common::MISSION_STATUS_NOT_ACHIEVED ||
           mission->status == Common::MISSION_STATUS_ACHIEVEMENT;
}

} // namespace

const MasterCharacterDto* MasterCharacterDao::GetMasterCharacterDtoById(int id) {
    return masterTable<CharacterRecord>().Find(id);
}

const MasterCharacterDto* MasterCharacterDao::GetMasterCharacterDtoBySortNumberAscFirstRow(int sortNumber) {
    return firstAtLeast(&CharacterRecord::sortNumber, sortNumber);
}

const MasterCharacterDto* MasterCharacterDao::GetMasterCharacterDtoBySortNumberDescLastRow(int sortNumber) {
    return lastAtMost(&CharacterRecord::sortNumber, sortNumber);
}

const MasterComboDto* MasterComboDao::GetMasterComboDtoByActiveCombo(int combo) {
    return lastAtMost(&ComboRecord::combo, combo);
}

const MasterRespawnDto* MasterRespawnDao::GetMasterRespawnDtoByTotalRemoveCountAsc(int totalRemoveCount) {
    return firstAtLeast(&RespawnRecord::totalRemoveCount, totalRemoveCount);
}

float MasterRespawnDao::GetMinMasterRespawnDto() {
    const auto& rows = masterTable<RespawnRecord>();
    // On an empty range `min_element` returns the end, which must not be dereferenced.
    if (rows.Rows() == 0) throw std::runtime_error("Table Respawn has no rows");
    return std::ranges::min_element(rows, {}, &RespawnRecord::respawnScond)->respawnScond;
}

std::span<MasterMissionDto> MasterMissionDao::GetAllMasterMissionDtoList() {
    return runWide<MissionCopies>().list;
}

MasterMissionDto* MasterMissionDao::GetMasterMissionDtoById(int id) {
    const auto missions = GetAllMasterMissionDtoList();
    const auto found = std::ranges::find(missions, id, &MasterMissionDto::id);
    return found == missions.end() ? nullptr : &*found;
}

Missions MasterMissionDao::GetAllMasterMissionDtoListByMissionGroup() {
    for (MasterMissionDto& mission : GetAllMasterMissionDtoList()) {
        const UserMissionDto* progress = UserModel::GetUserMissionDtoByMissionId(mission.id);
        mission.status = progress ? progress->status : Common::MISSION_STATUS_NOT_ACHIEVED;
    }
    Missions shown;
    const auto groups = missionGroups();
    for (const Missions& group : groups) {
        auto open = group | std::views::filter(isOpen);
        if (!open.empty()) shown.push_back(*std::ranges::min_element(open, {}, &MasterMissionDto::orderNumber));
    }
    // A second pass puts these after the open missions of all groups. Take order numbers 1, 2, 3:
    // with only 1 received, 2 is listed; with all received, 3 is listed; with 3 received while 2
    // is still open, the group appears twice.
    for (const Missions& group : groups) {
        // A group is created together with its first mission, so it is never empty and the result
        // can be dereferenced.
        MasterMissionDto* last = *std::ranges::max_element(group, {}, &MasterMissionDto::orderNumber);
        if (last->status == Common::MISSION_STATUS_ALREADY_RECEIVED) shown.push_back(last);
    }
    return shown;
}

} // namespace morvex
