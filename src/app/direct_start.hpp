#pragma once

#include "screens/skills/skill_slots.hpp"

#include <functional>
#include <string>

namespace morvex {

/// Does, unseen, what the title and the loading scene do on the way to home: logs in, downloads the player's progress,
/// and fetches the events. An account without a name gets `name`, unless that is empty. Then it calls `next`.
void logInDirectly(std::string name, std::function<void()> next);

/// Opens a play as the home screen would, with the stage unlocked, its area's character and the skill in `skillSlot`.
void openStageDirectly(int stage, int skillSlot = kNoSkill);

} // namespace morvex
