#pragma once

#include "foundation/common.hpp"

#include <string>

namespace morvex {

struct CharacterSkillRecord;

/// Slot n is row n of the table CharacterSkill and the item "Skill00n" of the catalog. The last one is no skill.
inline constexpr int kSkillSlots = Common::kNoSkillItem;
inline constexpr int kNoSkill = Common::kNoSkillItem;
inline constexpr const char* kSkillCatalog = "Skill";

std::string skillItemId(int slot);
/// kNoSkill for an item that is none.
int skillSlotOf(const std::string& itemId);
const CharacterSkillRecord& skillInSlot(int slot);

} // namespace morvex
