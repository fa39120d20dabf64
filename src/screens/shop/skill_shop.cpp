/*
 * Ties the skill shop to the skill choice, and pages the shop's strip. The window toggles the list
 * on opening and after closing, and holds back the skill choice's swipes in between. The shop's
 * signals bring the selected item's text and the bought item's slot, which OnSetBoughtSkill then
 * chooses.
 */
#include "screens/shop/skill_shop.hpp"

#include "engine/animation/tween.hpp"
#include "engine/input/swipe.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/text/text.hpp"
#include "screens/shop/shop.hpp"
#include "screens/skills/skill_choice.hpp"
#include "screens/skills/skill_unlock.hpp"

namespace morvex {

void SkillShopWindow::awake() {
    if (!CheckInstance()) return;
    parts_.SkillShop->onSelected(*this, &SkillShopWindow::UpdateSkillInfomation);
    parts_.SkillShop->onBought(*this, &SkillShopWindow::onBought);
}

void SkillShopWindow::beforeOpening() {
    // Opened again while it was fading out: the list is still there.
    if (isOpen()) return;
    parts_.SkillShop->OnView();
    SkillSelectController::Instance()->SkillsetSwipeFlag = false;
    parts_.SkillShopText->setText(textOf("Shop/Item0/Description"));
    parts_.SkillShopSkillNameText->setText({});
}

void SkillShopWindow::afterClosing() {
    parts_.SkillShop->OnView();
    SkillSelectController::Instance()->SkillsetSwipeFlag = true;
}

void SkillShopWindow::UpdateSkillInfomation(const CatalogItemDate& item) {
    parts_.SkillShopSkillNameText->setText(item.DisplayName);
    parts_.SkillShopText->setText(skillInSlot(skillSlotOf(item.ItemId)).description);
}

void SkillShopWindow::onBought(const CatalogItemDate& item) {
    boughtSlot_ = skillSlotOf(item.ItemId);
    // The skill choice works from its own copy of the inventory, so it has to fetch it again after
    // a purchase.
    SkillSelectController::Instance()->UpdateSkillItemNum();
}

void SkillShopWindow::OnSetBoughtSkill() {
    SkillSelectController::Instance()->select(boughtSlot_);
    OnFadeOut();
}

bool SkillShopWindow::takesSwipes() const {
    return isOpen() && !parts_.SkillShop->hasPopup();
}

void SkillShopItemMoveController::start() {
    // Page 0 shows slots 1 to 3, so each unlocked slot from 4 on adds a page: with slots up to 6
    // open, lastPage_ becomes 3. The count stops at the first locked slot.
    for (int slot = kRowsInView + 1; slot < kNoSkill && isSkillUnlocked(slot); ++slot) ++lastPage_;
    // Turns no page, but sets the arrows for the first one.
    turn(0);
    pointer().onTouchUp(*this, &SkillShopItemMoveController::Flick);
}

void SkillShopItemMoveController::Flick(const Gesture& touch) {
    const int by = pageTurnOf(touch);
    if (by == 0 || !SkillShopWindow::Instance()->takesSwipes()) return;
    turn(by);
    if (page_ > 0 && page_ < lastPage_) Sound::PlaySE_Swipe();
}

void SkillShopItemMoveController::turn(int by) {
    page_ = std::clamp(page_ + by, 0, lastPage_);
    // The goal follows from the page and not from the strip's present position, so a turn during a
    // glide still ends on a row: page 2 lies at -360.
    tween::moveTo(*parts_.strip, {-kStep * static_cast<float>(page_), 0}, {.time = 0.3f});
    parts_._leftArrow->setActive(page_ > 0);
    parts_._rightArrow->setActive(page_ < lastPage_);
}

} // namespace morvex
