#pragma once

#include "backend/queue/values.hpp"
#include "foundation/windows/window.hpp"
#include "screens/skills/skill_slots.hpp"

namespace morvex {

class Image;
class Text;
struct Gesture;

/// The carousel of the skill window, in which the player picks the skill to take into a stage. The slot in its middle
/// is armed at once; a zero check takes the choice back if the player has no item of it.
class SkillSelectController : public BaseSingletonEventControllerComponent<SkillSelectController> {
public:
    struct Setup {
        /// Its children are evenly spaced: the slots in order, between copies of the last and of the first.
        Ref<Object> belt;
        Ref<Text> skillNameText;
        Ref<Text> skillText;
        Ref<Text> ItemNumText_;
    };
    explicit SkillSelectController(Setup parts) : parts_(std::move(parts)) {}

    /// Off while the skill shop lies over the window.
    bool SkillsetSwipeFlag = true;
    /// From the back button until the window has closed, the choice stands.
    bool is_BackButton_ZeroChack = false;

    /// At the home entry, once the last play's item is consumed: restores the choice and reads the counts.
    void StartItemChack();
    /// Reads the counts again.
    void UpdateSkillItemNum();
    /// Shows the selected slot and arms it.
    void SetSkillText();
    /// Falls back to no skill unless the selected one can be used.
    void OnItemNumZeroCheck();
    void OnBackButton_ZeroChack();

    void OnButtonRight() { step(1); }
    void OnButtonLeft() { step(-1); }
    void select(int slot);

private:
    void awake() override;
    void Flick(const Gesture& touch);
    void step(int by);
    void centreOn(int place, float seconds);

    Setup parts_;
    int skillNo = kNoSkill;
    Inventory items;
};

/// Shows the chosen skill outside the skill window: on the home screen's button and in the stage panel.
class SkillSetController : public BaseSingletonEventControllerComponent<SkillSetController> {
public:
    struct Card {
        Ref<Image> skillIcon;
        Ref<Text> name;
        Ref<Text> count;
    };
    struct Setup {
        std::vector<Card> cards;
        Ref<Text> skillText_Stageselect;
    };
    explicit SkillSetController(Setup parts) : parts_(std::move(parts)) {}

    /// Shows what is armed.
    void setSkillImage();

private:
    Setup parts_;
};

/// The window around the carousel.
class SkillWindowController : public WindowController<SkillWindowController> {
public:
    explicit SkillWindowController(WindowParts parts) : WindowController(std::move(parts), 0.01f) {}

private:
    void afterClosing() override;
};

} // namespace morvex
