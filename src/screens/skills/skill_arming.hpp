#pragma once

namespace morvex {

/// Makes the skill in this slot the one that the next play is armed with.
void armSkill(int slot);
/// The play that has just ended used up one of the armed skill's items, if a skill is armed: it is owed from now on.
void oweArmedSkill();
/// Takes what the plays owe from the player, back at home.
void consumeArmedSkill();

} // namespace morvex
