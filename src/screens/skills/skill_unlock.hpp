#pragma once

#include <string>

namespace morvex {

/// Whether the skill in a slot can be bought and chosen: three come with the first area, then one with each.
bool isSkillUnlocked(int slot);
/// Tells the player from which area it can.
std::string unlockHint(int slot);

} // namespace morvex
