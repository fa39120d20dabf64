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

/// Whether the skill can be bought and chosen: three come with the first area, then one with each.
bool isSkillUnlocked(int slot);
/// Tells the player from which area it can.
std::string unlockHint(int slot);

/// Makes this the skill that the next play is armed with.
void armSkill(int slot);
/// Takes one of the armed skill's items from the player, if a skill is armed.
void consumeArmedSkill();

} // namespace morvex
