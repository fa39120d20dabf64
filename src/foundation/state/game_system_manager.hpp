#pragma once

#include "engine/draw/picture.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

inline constexpr int kPhotoSlots = 5;

/// What one scene hands on to the next: the choices made for a play, event mode with its photo effects, and which
/// windows are open. It lasts for the run and none of it is saved.
class GameSystemManager : public BaseModel<GameSystemManager> {
public:
    int SelectCharacterId = 4;
    int CharacterID_Keep = 1; ///< The carousel's position outside event mode.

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

    bool EventMode = false;
    int EventRuleNum = 0;
    int PhotoEffectNum = 0;
    std::array<int, kPhotoSlots> PhotoEffectNum_{};
    std::array<Picture, kPhotoSlots> SetPhotoImage_;
    /// The photo in each slot, by its IDName; empty for none.
    std::array<std::string, kPhotoSlots> SetPhotoID_;
    float PhotoEfectMaxSpeedVal = 1.5f;
    float PhotoEfectScoreUp = 1.2f;
    float PhotoEfectScoreUp_sp = 2.0f;
    float PhotoEfectScoreUP_W = 2.0f;
    float PhotoEfectScoreUP_W2 = 2.5f;
    float PhotoEfectScoreUP_W3 = 3.0f;
    int PhotoContinuePossibleCount = 1;
    int PhotoGameOverStressCount = 5;

    int SetChainCount = 3; ///< The shortest chain that is erased.
    int BlockSizeNumFlag = 0;
    int SetBGMnum = 1;             ///< The play's row of SoundMaster.
    bool GameContinueFlag = false; ///< A block has reached the foot of the dead zone; the combo timer stands still.

    bool FadeFlag = true;    ///< False from the way into a play until the loading scene leads elsewhere.
    bool NoticeFlag = false; ///< The news panel has been shown.

    /// Counts a window, named by its controller or its object, until it is closed or destroyed. False if it was open.
    bool WindowOpen(const Referable& window);
    /// False if it was not open.
    bool WindowClose(const Referable& window);
    bool isWindowOpen(const Referable& window) const;
    /// The stage map takes swipes only while this is 0.
    int OpenWindowNum() const;

    /// Which stress the busy indicators and the loading scene show, from 0; -1 until one is picked.
    int IndicatorStressImage = -1;
    void pickIndicatorPicture();
    Picture indicatorPicture() const;

    /// What to show the player for the name of a service error: a Japanese text for a few, else the name itself.
    static std::string ErrorCodeCheck(std::string_view errorName);

private:
    std::vector<Ref<const Referable>> openWindows_;
};

inline GameSystemManager& gameState() {
    return *GameSystemManager::Instance();
}

} // namespace morvex
