/*
 * Fills the stage window from the master record of the chosen stage, then adjusts it for event
 * mode. beforeOpening moves the text master's cursor to that stage first, because the later steps,
 * the bonus line included, read through the cursor. Once open, the window has the skill choice
 * check whether uses are left. Closing it takes the skill notice away.
 */
#include "screens/home/stage_select_panel.hpp"

#include "backend/events/event_data.hpp"
#include "engine/ui/text.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "screens/skills/skill_choice.hpp"
#include "stage/rules.hpp"

namespace morvex {

void StageSelectPanelContoroller::showSkillAttention(bool shown) {
    parts_.AttentionSkillPanel->setActive(shown);
    parts_.BackButton->setActive(!shown);
}

void StageSelectPanelContoroller::beforeOpening() {
    MasterSelectTextMaster::select(Common::StageID());
    const SelectTextMasterRecord& texts = MasterSelectTextMaster::record();
    parts_.stageName->setText(texts.stageName);
    parts_.clearConditions->setText(texts.clearConditions);
    parts_.clearConditions2->setText(texts.clearConditions2);
    parts_.clearConditions2->object().setActive(!texts.clearConditions2.empty());
    parts_.clearMcoinText->setText(textOf("StagePanel/FirstCoin"));
    parts_.clearStandard->setText(texts.scoreStandard);
    parts_.clearStandard_2->setText(texts.scoreStandard2);
    StartBounusMcoinSet();

    const bool event = gameState().EventMode;
    // Comes after the stage's own conditions are set, because the event's rule overwrites them in
    // the same label.
    if (event) EventModeTextCondions();
    parts_.EventPopup->setActive(event);
    parts_.photos->setActive(event);
    parts_.ScoreTitle->setActive(!event);
}

void StageSelectPanelContoroller::afterOpening() {
    SkillSelectController::Instance()->OnItemNumZeroCheck();
}

void StageSelectPanelContoroller::EventModeTextCondions() {
    // Without a rule the label keeps the stage's own conditions.
    if (const auto rule = eventRule()) parts_.clearConditions->setText(conditionText(*rule));
}

void StageSelectPanelContoroller::StartBounusMcoinSet() {
    const clear_bonusRecord* bonus = masterTable<clear_bonusRecord>().Find(Common::StageID());
    // A stage without a bonus record, or a bonus record without a score for the selected
    // character, gives an empty text, which also wipes what an earlier opening left.
    const auto score = bonus ? bonus->rankBonusOf(MastercharacterMaster::record().name) : std::nullopt;
    parts_.clearBonus4Text->setText(score ? fillIn(MasterSelectTextMaster::record().scoreAdd_1, std::to_string(*score))
                                          : "");
}

void Text_Substitution_2::awake() {
    const std::string& TextID = currentEvent().News_Body_TextID;
    if (!TextID.empty()) Language1->setText(textOf(TextID));
}

} // namespace morvex
