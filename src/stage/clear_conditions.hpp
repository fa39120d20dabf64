#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Text;

/// Puts into words how far the play has come: each count, a slash and its target, with the stress pictures inline.
/// What a stage asks for follows from its place in its area.
class PauseClearConditonController : public BaseSingletonEventControllerComponent<PauseClearConditonController> {
public:
    std::string ClearCondition;
    /// Empty if the stage asks for one thing only.
    std::string ClearCondition2;

    /// Builds both anew. For the event stage they stay as they are.
    void ClearConditon();
};

/// Fills the start card or the pause panel with the stage's targets, the progress and the scores that earn coins. In an
/// event it shows the rule and what has been reached under it.
class PauseClearController : public Component {
public:
    struct Setup {
        Ref<Text> clearConditions;
        Ref<Text> clearConditions2;
        Ref<Text> clearConditions_Count;
        Ref<Text> clearConditions2_Count;
        Ref<Text> clearMcoinText;
        Ref<Text> clearStandard_1;
        Ref<Text> clearStandard_2;
        Ref<Text> clearMcoin4Text;
        /// Shown only in an event.
        Ref<Object> EventPopup;
        /// Shown only outside one.
        Ref<Object> ScoreTItle;
    };
    explicit PauseClearController(Setup parts) : parts_(std::move(parts)) {}

    void OnUpdateText();

private:
    void start() override;
    void EventModeTextCondions();
    void StartBounusMcoinSet();

    Setup parts_;
};

} // namespace morvex
