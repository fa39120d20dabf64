#pragma once

#include <string>

namespace morvex {

struct CharacterSkillRecord;

/// Slot n is row n of the table CharacterSkill and the item "Skill00n" of the catalog. The last one is no skill.
inline constexpr int kSkillSlots = 16;
inline constexpr int kNoSkill = kSkillSlots;
inline constexpr const char* kSkillCatalog = "Skill";

std::string skillItemId(int slot);
/// kNoSkill for an item that is none.
int skillSlotOf(const std::string& itemId);
const CharacterSkillRecord& skillInSlot(int slot);

} // namespace morvex
