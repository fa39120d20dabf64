/*
 * Answers what the current play has achieved and what its stage or event asks for, so that the
 * screens share one set of rules. Nothing is kept here: the answers come from the current play,
 * the game state, the line model, the event timer and the selected master records, which must be
 * in place before a call.
 */
#include "stage/rules.hpp"

#include "backend/events/event_timer.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/play_manager.hpp"

#include <fmt/format.h>

namespace morvex {

std::optional<EventRule> eventRule() {
    const auto rule = static_cast<EventRule>(gameState().EventRuleNum);
    // The cast accepts any number, so the range is tested afterwards: 1 to 6 pass, while 0 and 7
    // give none.
    if (!gameState().EventMode || rule < EventRule::Score || rule > EventRule::Time) return std::nullopt;
    return rule;
}

int measureOf(EventRule rule) {
    const PuzzleSystemManager& play = currentPlay();
    switch (rule) {
    case EventRule::Score: return play.Score;
    case EventRule::Blocks: return play.TotalBlockClearNumber;
    case EventRule::Combo: return play.MaxCombo;
    // Only the first block counter is ranked, although targetsMet compares several.
    case EventRule::TargetBlocks: return DrawLineModel::Instance()->blockDelete_Num.front();
    case EventRule::SkillUses: return play.SkillBootCount;
    case EventRule::Time: return EventTimeController::Instance()->TimeSave;
    }
    // Reached only by a value outside the enumeration, which eventRule() does not hand out.
    return 0;
}

std::string measureText(EventRule rule) {
    return rule == EventRule::Time ? EventTimeController::Instance()->timerText->text()
                                   : std::to_string(measureOf(rule));
}

std::string conditionText(EventRule rule) {
    // The enumerator's number is part of the text key: TargetBlocks is 4 and reads
    // "EventContents4". Renumbering the enumeration would change the texts.
    return textOf(fmt::format("Main/Conditions/EventContents{}", static_cast<int>(rule)));
}

bool targetsMet() {
    const PuzzleSystemManager& play = currentPlay();
    const StageMasterRecord& stage = MasterStageMaster::record();
    const auto& erased = DrawLineModel::Instance()->blockDelete_Num;
    return play.Score >= stage.clearScore && play.ComboClearFlag &&
           std::equal(erased.begin(), erased.end(), stage.clearStressDeleteNum.begin(), std::greater_equal()) &&
           play.SkillBootCount >= stage.clear_Skill_Count;
}

std::optional<int> rankBonusScore() {
    // The bonus is looked up by the character's name, not by her id.
    return MasterClearBonus::record().rankBonusOf(masterRecord<CharacterRecord>(gameState().SelectCharacterId).name);
}

void oweLifeAndSkill() {
    StaminaController::Instance()->oweLife();
    StaminaController::Instance()->owePlaysSkill();
}

float VoiceLines::play() const {
    return playVoice(first, last);
}

} // namespace morvex
