#pragma once

#include <optional>

namespace morvex {

struct MasterMissionDto;

/// The player's counter that a mission's group watches, and the value that the mission asks of it.
struct MissionProgress {
    int counter;
    int target;

    bool isMet() const { return counter >= target; }
};

/// Measures missions against the player record, and remembers the ones that were received.
namespace MissionModel {

/// None for a group that watches no counter: such a mission is never met.
std::optional<MissionProgress> progressOf(const MasterMissionDto& mission);
bool CheckMissionCondition(const MasterMissionDto& mission);
/// Notes in the local save that the mission was received, unless it has an entry there.
void SetUserMissionDto(int missionId);

} // namespace MissionModel
} // namespace morvex
