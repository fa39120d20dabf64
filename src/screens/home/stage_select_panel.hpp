#pragma once

#include "foundation/windows/window.hpp"

namespace morvex {

class Text;

/// The window that a stage's button opens: what the stage asks for, which scores earn its coins, and the way into it.
/// In event mode the event's rule, its description and the photos take the place of the coins.
class StageSelectPanelContoroller : public WindowController<StageSelectPanelContoroller> {
public:
    struct Setup {
        WindowParts window;
        Ref<Text> stageName;
        Ref<Text> clearConditions;
        Ref<Text> clearConditions2;
        Ref<Text> clearMcoinText;
        Ref<Text> clearStandard;
        Ref<Text> clearStandard_2;
        Ref<Text> clearBonus4Text;
        Ref<Object> EventPopup;
        Ref<Object> photos;
        /// The heading of the coin lines, with the lines below it.
        Ref<Object> ScoreTitle;
        Ref<Object> AttentionSkillPanel;
        Ref<Object> BackButton;
    };
    explicit StageSelectPanelContoroller(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    /// The notice that the stage needs a skill. The close button is away for as long as it shows.
    void showSkillAttention(bool shown);

private:
    void beforeOpening() override;
    void afterOpening() override;
    void afterClosing() override { showSkillAttention(false); }
    void EventModeTextCondions();
    void StartBounusMcoinSet();

    Setup parts_;
};

/// Fills its label with the description of the current event, if there is one.
class Text_Substitution_2 : public Component {
public:
    explicit Text_Substitution_2(Ref<Text> label) : Language1(std::move(label)) {}

private:
    void awake() override;

    Ref<Text> Language1;
};

} // namespace morvex
