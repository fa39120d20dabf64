/*
 * Maps slots to item ids and back, with skillItemId as the one place that knows the format; slot
 * 7, for example, is "Skill007".
 */
#include "screens/skills/skill_slots.hpp"

#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"

#include <fmt/format.h>

namespace morvex {

std::string skillItemId(int slot) {
    return fmt::format("Skill{:03}", slot);
}

int skillSlotOf(const std::string& itemId) {
    // Stops before kNoSkill, so its own id gives kNoSkill too.
    for (int slot = 1; slot < kNoSkill; ++slot) {
        if (skillItemId(slot) == itemId) return slot;
    }
    return kNoSkill;
}

const CharacterSkillRecord& skillInSlot(int slot) {
    return masterRecord<CharacterSkillRecord>(slot);
}

} // namespace morvex
