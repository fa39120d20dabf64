#pragma once

#include <string>

namespace morvex {

/// The skill that the next play is armed with: its kind, its item and the strengths of each kind.
struct SkillParams {
    int SelectCharacterSkillId = 5; ///< The kind, one of Common::SKILL_ID_*.
    std::string SelectSkillIdName;  ///< The catalog item, "Skill001" to "Skill016".
    int SkillNo = 0;                ///< The position in the skill carousel; 16 is no skill.
    int SkillNum = 0;               ///< How many of the item the player holds.
    int SkillGaugeValue = 20;
    int RainbowBlockSkillValue = 1, RainbowBlockSkillValue2 = 0;
    int BigBlockSkillValue = 1, BigBlockSkillValue2 = 1;
    int BombBlockSkillValue = 1, BombBlockSkillValue2 = 1;
    int ChangeColorSkillValue = 1, ChangeColorSkillValue2 = 3;
    int DeleteLineSkillValue = 1, DeleteLineSkillValue2 = 0;

    /// Sets the kind and its strength from the record selected in MasterCharacterSkillMaster.
    void SetSkillID();
    void SetSkillParams(int skill, int value1, int value2);
};

} // namespace morvex
