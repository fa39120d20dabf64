/*
 * Derives both the unlock check and the hint from one rule, so they can't disagree.
 */
#include "screens/skills/skill_unlock.hpp"

#include "foundation/text/text.hpp"
#include "screens/home/areas.hpp"
#include "screens/skills/skill_slots.hpp"

#include <algorithm>

namespace morvex {
namespace {

int areaUnlocking(int slot) {
    // Slots 1 to 3 give area 1, slot 4 gives 2.
    return slot == kNoSkill ? 1 : std::max(1, slot - 2);
}

} // namespace

bool isSkillUnlocked(int slot) {
    return playerArea() >= areaUnlocking(slot);
}

std::string unlockHint(int slot) {
    return textOf("Skill/Locked", std::to_string(areaUnlocking(slot)));
}

} // namespace morvex
