#include "screens/skills/skill_slots.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "screens/home/areas.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

int areaUnlocking(int slot) {
    return slot == kNoSkill ? 1 : std::max(1, slot - 2);
}

} // namespace

std::string skillItemId(int slot) {
    return fmt::format("Skill{:03}", slot);
}

int skillSlotOf(const std::string& itemId) {
    for (int slot = 1; slot < kNoSkill; ++slot) {
        if (skillItemId(slot) == itemId) return slot;
    }
    return kNoSkill;
}

const CharacterSkillRecord& skillInSlot(int slot) {
    return masterRecord<CharacterSkillRecord>(slot);
}

bool isSkillUnlocked(int slot) {
    return playerArea() >= areaUnlocking(slot);
}

std::string unlockHint(int slot) {
    return textOf("Skill/Locked", std::to_string(areaUnlocking(slot)));
}

void armSkill(int slot) {
    MasterCharacterSkillMaster::select(slot);
    GameSystemManager& state = gameState();
    state.SkillNo = slot;
    state.SelectSkillIdName = skillItemId(slot);
    state.SkillGaugeValue = skillInSlot(slot).skillGaugeValue;
    state.SetSkillID();
}

void consumeArmedSkill() {
    GameSystemManager& state = gameState();
    if (skillSlotOf(state.SelectSkillIdName) == kNoSkill) return;
    CommContoller::Instance()->ConsumeItem(state.SelectSkillIdName, 1);
    state.SkillNum = std::max(0, state.SkillNum - 1);
}

} // namespace morvex
