/*
 * Sells the items of one catalog for coins. Showing the list asks the queue for the catalog and
 * the balance. The catalog becomes rows, a tap on a row leads to the question, and Yes passes the
 * item to spendCoins, whose callbacks fill the result panel. selected_ carries the choice from the
 * tap to the answer, and two signals report selections and purchases to listeners.
 */
#include "screens/shop/shop.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/spending.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/input/swipe.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "screens/skills/skill_slots.hpp"
#include "screens/skills/skill_unlock.hpp"

namespace morvex {

void ItemDate::SetDate(CatalogItemDate item) {
    item_ = std::move(item);
    object().name = item_.ItemId;
    parts_.itemNaneText->setText(item_.DisplayName);
    parts_.price->setText(std::to_string(item_.priceIn()));
    mark(false);

    const int slot = skillSlotOf(item_.ItemId);
    const bool locked = !isSkillUnlocked(slot);
    // A locked row still shows its name and price; only its picture and description give way to
    // the lock and the hint.
    parts_.buyButton->setInteractable(!locked);
    if (locked) {
        parts_.itemImage->picture = "Icons/lock";
        parts_.itemDescriptionText->setText(unlockHint(slot));
    } else {
        if (slot != kNoSkill) parts_.itemImage->picture = skillInSlot(slot).FilePath;
        parts_.itemDescriptionText->setText(item_.Description);
    }
}

void ItemDate::mark(bool selected) {
    if (parts_.skill_active) parts_.skill_active->setActive(selected);
}

void Shop::OnView() {
    // The same call shows and hides, so callers must pair their calls: a second one while the list
    // is shown takes it away.
    isView = !isView;
    parts_.content->destroyChildren();
    if (!isView) return;
    const Ref<CommContoller> queue = CommContoller::Instance();
    queue->GetCatalogItems(parts_.catalogVersion, tied(*this, &Shop::buildRows));
    queue->GetVirtualCurrency(tied(*this, [this](const Balances& balances) { showBalance(coinTotal(balances)); }));
}

void Shop::buildRows(Catalog catalog) {
    // The answer can come after the list was hidden again, and must then build nothing.
    if (!isView) return;
    // Done before the test for an empty catalog, so that one with nothing but unpriced items
    // counts as empty too.
    std::erase_if(catalog, [](const CatalogItemDate& item) { return item.priceIn() <= 0; });
    // An empty shelf would look like a shop that hasn't loaded: the player is told, with a code for help.
    if (catalog.empty())
        return showResult(refusalTextWithCode("Shop/Pop/NothingForSale", ErrorCode::ItemNotFound), false);
    arrange(catalog);
    for (CatalogItemDate& item : catalog) {
        ItemDate& row = parts_.itemPrefab(*parts_.content);
        row.SetDate(std::move(item));
        row.buyButton().onClick(*this, [this, &row] { onTap(row); });
    }
}

void Shop::onTap(ItemDate& row) {
    // A short swipe ends on the row on which it began.
    if (pageTurnOf(pointer().touch()) != 0) return;
    Sound::PlaySE_ButtomClick();
    // Must be read before select, which makes this row the selected one.
    const bool firstTap = selected_.get() != &row;
    select(row);
    // Here the first tap only reports the row, and a second tap on it asks. Yes and No clear the
    // selection, so afterwards it takes two taps again.
    if (firstTap && parts_.selectsFirst) return onSelected.emit(row.item());
    parts_.question->setText(row.item().DisplayName + "\n" +
                             textOf("Shop/Pop/Confirm", std::to_string(row.item().priceIn())));
    parts_.ShopMcoinPop->setActive(true);
}

void Shop::select(Ref<ItemDate> row) {
    if (selected_) selected_->mark(false);
    selected_ = std::move(row);
    if (selected_) selected_->mark(true);
}

void Shop::OnYes() {
    if (!selected_) return;
    // Copied before OnNo clears the selection, and kept for the callbacks, which may run when the
    // row is gone. With the selection cleared, a second Yes does nothing.
    const CatalogItemDate item = selected_->item();
    OnNo();
    spendCoins({.catalog = item.CatalogVersion,
                .itemId = item.ItemId,
                .onBought = tied(*this,
                                 [this, item](const Receipt& receipt) {
                                     showResult(textOf("Shop/Pop/Purchase"), true);
                                     // The new balance is worked out here without asking the
                                     // service again: 500 coins less a price of 120 show as 380.
                                     showBalance(balance_ - receipt.price);
                                     onBought.emit(item);
                                 }),
                .onRefused = tied(*this, [this](Refusal why) {
                    showResult(textOf(refusalTextKey(why, "Shop/Pop/Not_Coin")), false);
                })});
}

void Shop::OnNo() {
    select({});
    parts_.ShopMcoinPop->setActive(false);
}

bool Shop::hasPopup() const {
    return parts_.ShopMcoinPop->active() || parts_.resultPanel->object().active();
}

void Shop::showResult(const std::string& words, bool bought) {
    parts_.resultPanel->OnUpdateText(words);
    if (parts_.ResultPanel_YesButton) parts_.ResultPanel_YesButton->setActive(bought);
    parts_.resultPanel->object().setActive(true);
}

void Shop::showBalance(int coins) {
    balance_ = coins;
    parts_.virtualCurrencyText->setText(std::to_string(coins));
}

void VirtualCurrencyShop::arrange(Catalog& catalog) const {
    std::ranges::sort(catalog, {}, &CatalogItemDate::ItemId);
}

void ShopController::start() {
    constexpr int kShopMusic = 3;
    playMusic(kShopMusic);
    // isView starts as false, so this first call shows the list.
    shop_->OnView();
}

void ShopController::OnClick_Back_Button() {
    changeScene("Home", TYPE_WIPE);
}

} // namespace morvex
