/*
 * Fills the skill gauge as blocks are erased and draws it. SetBlockCount adds to the play's
 * SkillValue, IsMaxSkillGauge compares that with the size from the game state, and SetSkill turns
 * it into a bar and a blinking highlight.
 */
#include "puzzle/skills/gauge.hpp"

#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/play_manager.hpp"
#include "screens/skills/skill_slots.hpp"

namespace morvex {
namespace {

// Five steps of 1.2 should fill a gauge of 6, whatever the rounding.
constexpr float kRoundingSlack = 1e-3f;

float gaugeSize() {
    return static_cast<float>(gameState().SkillGaugeValue);
}

} // namespace

bool hasSkill() {
    return MasterCharacterSkillMaster::hasRecord() && MasterCharacterSkillMaster::record().id != kNoSkill;
}

void SkillModel::SetBlockCount() {
    PuzzleSystemManager& play = currentPlay();
    ++play.TotalBlockClearNumber;
    // With SkillGageUp at 0.2 a block adds 1.2, so five blocks fill a gauge of 6.
    play.SkillValue += 1 + play.SkillGageUp;
}

bool SkillModel::IsMaxSkillGauge() {
    return currentPlay().SkillValue + kRoundingSlack >= gaugeSize();
}

void SkillGaugeView::SetSkill(float skillGaugeValue) {
    parts_.skillGauge->fillAmount = std::clamp(skillGaugeValue / gaugeSize(), 0.f, 1.f);
    // The highlight goes by the play's own gauge, not by the argument.
    SkillFlash(SkillModel::IsMaxSkillGauge());
}

void SkillGaugeView::OnButtonSkillFlash() {
    if (hasSkill()) SkillFlash(false);
}

void SkillGaugeView::SkillFlash(bool shown) {
    parts_.skillFlash->setActive(shown);
    parts_.GageMax->setActive(shown);
    // The brightness follows the clock, about three blinks a second, and moves on only when
    // SetSkill is called again.
    parts_.skillFlash->tint.a = static_cast<float>(std::abs(std::sin(clocks().now() * 10)));
}

void SkillSetMainController::setMainSkillImage() {
    if (MasterCharacterSkillMaster::hasRecord()) icon_->picture = MasterCharacterSkillMaster::record().FilePath;
}

} // namespace morvex
