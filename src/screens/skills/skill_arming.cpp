/*
 * Keeps the armed skill in the game state and accounts for its uses: armSkill fills the state,
 * oweArmedSkill notes a debt after a play, and consumeArmedSkill settles debts and lowers the
 * count.
 */
#include "screens/skills/skill_arming.hpp"

#include "backend/coins/owed_uses.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "screens/skills/skill_slots.hpp"

#include <algorithm>

namespace morvex {

void armSkill(int slot) {
    MasterCharacterSkillMaster::select(slot);
    GameSystemManager& state = gameState();
    state.SkillNo = slot;
    state.SelectSkillIdName = skillItemId(slot);
    state.SkillGaugeValue = skillInSlot(slot).skillGaugeValue;
    state.SetSkillID();
}

void oweArmedSkill() {
    const GameSystemManager& state = gameState();
    if (skillSlotOf(state.SelectSkillIdName) != kNoSkill) oweUse(state.SelectSkillIdName);
}

void consumeArmedSkill() {
    // Debts are settled even if no skill is armed now; only the local count depends on that.
    consumeOwedUses();
    GameSystemManager& state = gameState();
    if (skillSlotOf(state.SelectSkillIdName) != kNoSkill) state.SkillNum = std::max(0, state.SkillNum - 1);
}

} // namespace morvex
