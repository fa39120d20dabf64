/*
 * Turns the number of the selected item into a skill kind, a strength and a second value, and
 * stores them for the next play. SetSkillID does the arithmetic and SetSkillParams writes the
 * result, touching only the pair that belongs to the kind, so the pairs of the other kinds keep
 * their values.
 */
#include "foundation/state/skill_params.hpp"

#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"

namespace morvex {
namespace {

// The skill items come as five kinds in strength 1, the same five in strengths 2 and 3, and then "no skill".
constexpr int kSkillKinds = 5;
using Common::kNoSkillItem;

} // namespace

void SkillParams::SetSkillID() {
    const int item = MasterCharacterSkillMaster::record().id;
    // An id out of range leaves the skill as it was.
    if (item < 1 || item > kNoSkillItem) return;
    if (item == kNoSkillItem) return SetSkillParams(Common::SKILL_ID_NOT_SKILL, 0, 0);

    // Item 8 gives strength 7 / 5 + 1 = 2 and remainder 7 % 5 = 2, a bomb with both values 2.
    const int strength = (item - 1) / kSkillKinds + 1;
    switch ((item - 1) % kSkillKinds) {
    case 0: return SetSkillParams(Common::SKILL_ID_RAINBOW_BLOCK, strength, 0);
    case 1: return SetSkillParams(Common::SKILL_ID_BIG_BLOCK, strength, 1);
    case 2: return SetSkillParams(Common::SKILL_ID_BOMB, strength, strength);
    case 3: return SetSkillParams(Common::SKILL_ID_COLOR_CHANGE, strength, 3);
    case 4: return SetSkillParams(Common::SKILL_ID_DELETE_LINE, strength, 0);
    }
}

void SkillParams::SetSkillParams(int skill, int value1, int value2) {
    SelectCharacterSkillId = skill;
    const auto setBoth = [&](int& first, int& second) {
        first = value1;
        second = value2;
    };
    switch (skill) {
    case Common::SKILL_ID_BOMB: return setBoth(BombBlockSkillValue, BombBlockSkillValue2);
    case Common::SKILL_ID_COLOR_CHANGE: return setBoth(ChangeColorSkillValue, ChangeColorSkillValue2);
    case Common::SKILL_ID_DELETE_LINE: return setBoth(DeleteLineSkillValue, DeleteLineSkillValue2);
    case Common::SKILL_ID_BIG_BLOCK: return setBoth(BigBlockSkillValue, BigBlockSkillValue2);
    case Common::SKILL_ID_RAINBOW_BLOCK: return setBoth(RainbowBlockSkillValue, RainbowBlockSkillValue2);
    }
}

} // namespace morvex
