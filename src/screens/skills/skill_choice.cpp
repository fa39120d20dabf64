/*
 * Lets the player swipe through a belt of skills and arms the one in the middle. Swipes and calls
 * to select set skillNo, centre the belt and end in SetSkillText, which arms the skill, writes its
 * count to the game state and refreshes labels and cards. The counts come from items, the last
 * known inventory.
 */
#include "screens/skills/skill_choice.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/tween.hpp"
#include "engine/input/swipe.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "screens/skills/skill_arming.hpp"
#include "screens/skills/skill_unlock.hpp"

namespace morvex {
namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kSideScale = 0.6f;

} // namespace

void SkillSelectController::awake() {
    if (CheckInstance()) pointer().onTouchUp(*this, &SkillSelectController::Flick);
}

void SkillSelectController::StartItemChack() {
    // The count that was handed on stands in until the service has answered.
    const GameSystemManager& state = gameState();
    // Set before select, which leads to SkillNum being written anew from items; without this entry
    // the handed-on count would be lost.
    items = {{.itemId = state.SelectSkillIdName, .remainingUses = state.SkillNum}};
    select(state.SkillNum > 0 ? state.SkillNo : kNoSkill);
    UpdateSkillItemNum();
}

void SkillSelectController::UpdateSkillItemNum() {
    CommContoller::Instance()->GetUserInventory(tied(*this, [this](const Inventory& inventory) {
        items = inventory;
        SetSkillText();
    }));
}

void SkillSelectController::SetSkillText() {
    // A locked skill stays in view with its own count while no skill is armed, so skillNo, the
    // slot shown, can differ from the armed slot.
    const int armed = isSkillUnlocked(skillNo) ? skillNo : kNoSkill;
    armSkill(armed);
    gameState().SkillNum = usesOf(items, skillItemId(armed));

    const CharacterSkillRecord& skill = skillInSlot(armed);
    parts_.skillNameText->setText(armed == kNoSkill ? textOf("Skill/Skill16/Name") : skill.name);
    parts_.skillText->setText(armed == kNoSkill ? textOf("Skill/Skill/Non") : skill.description);
    parts_.ItemNumText_->setText(std::to_string(usesOf(items, skillItemId(skillNo))));
    SkillSetController::Instance()->setSkillImage();
}

void SkillSelectController::OnItemNumZeroCheck() {
    select(gameState().SkillNum > 0 ? skillNo : kNoSkill);
}

void SkillSelectController::OnBackButton_ZeroChack() {
    // Blocks further steps until the skill window has closed, so that a swipe can't change the
    // choice meanwhile.
    is_BackButton_ZeroChack = true;
    OnItemNumZeroCheck();
}

void SkillSelectController::select(int slot) {
    skillNo = slot;
    centreOn(slot, 0);
    SetSkillText();
}

void SkillSelectController::Flick(const Gesture& touch) {
    const int turn = pageTurnOf(touch);
    if (turn == 0 || !SkillsetSwipeFlag || !SkillWindowController::Instance()->isOpen()) return;
    Sound::PlaySE_Skill_Set();
    step(turn);
}

void SkillSelectController::step(int by) {
    if (is_BackButton_ZeroChack) return;
    // Slots count from 1. A step of -1 from slot 1 gives kSkillSlots, and a step of 1 from
    // kSkillSlots gives 1. Adding kSkillSlots keeps the remainder from going negative.
    skillNo = (skillNo - 1 + by + kSkillSlots) % kSkillSlots + 1;
    // Round an end, the belt sets out from the copy of the slot that it leaves.
    centreOn(skillNo - by, 0);
    centreOn(skillNo, kStepSeconds);
    SetSkillText();
}

// Places 1 to kSkillSlots are the slots, and the copies stand at 0 and kSkillSlots + 1, so the
// belt needs a child at each. From the last slot to the first, it jumps to place 0 and glides to
// 1.
void SkillSelectController::centreOn(int place, float seconds) {
    Object& belt = *parts_.belt;
    const Object& middle = *belt.children().at(static_cast<std::size_t>(place));
    const auto bring = [seconds](Object& object, Vec2& value, Vec2 goal, auto glide) {
        if (seconds > 0) return glide(object, goal, {.time = seconds});
        // A glide that is still running would write over the value set next.
        tween::stop(object);
        value = goal;
    };
    bring(belt, belt.position, {-middle.position.x, belt.position.y}, tween::moveTo);
    for (const auto& slot : belt.children()) {
        bring(*slot, slot->scale, uniform(slot.get() == &middle ? 1 : kSideScale), tween::scaleTo);
    }
}

void SkillSetController::setSkillImage() {
    // The cards show the armed skill and not the slot in view, so SkillNo and SkillNum must be up
    // to date before this is called.
    const GameSystemManager& state = gameState();
    const CharacterSkillRecord& skill = skillInSlot(state.SkillNo);
    for (const Card& card : parts_.cards) {
        card.skillIcon->picture = skill.FilePath;
        card.name->setText(skill.name);
        card.count->setText(state.SkillNo == kNoSkill ? textOf("Skill/NoneSet") : "×" + std::to_string(state.SkillNum));
    }
    parts_.skillText_Stageselect->setText(skill.description);
}

void SkillWindowController::afterClosing() {
    SkillSelectController::Instance()->is_BackButton_ZeroChack = false;
}

} // namespace morvex
