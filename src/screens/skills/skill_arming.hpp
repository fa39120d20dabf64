#pragma once

namespace morvex {

/// Makes the skill in this slot the one that the next play is armed with.
void armSkill(int slot);
/// Takes one of the armed skill's items from the player, if a skill is armed.
void consumeArmedSkill();

} // namespace morvex
