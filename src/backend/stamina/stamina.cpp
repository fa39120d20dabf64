/*
 * Copies the lives and the countdown from the shared StaminaController into icons and text on each
 * update, and carries out the developer's buttons for spending and buying.
 */
#include "backend/stamina/stamina.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/text.hpp"

namespace morvex {

void Stamina::update() {
    const StaminaController& lives = *StaminaController::Instance();
    parts_.staminaText->setText(lives.GetStaminaText());
    // With 3 lives the icons at index 0, 1 and 2 are on, and those at 3 and 4 are off.
    for (int index = 0; const Ref<Object>& icon : parts_.staminaImages)
        icon->setActive(index++ < lives.NowStaminaNum());
}

void Stamina::OnDecrease() {
    if (!StaminaController::Instance()->SpendStamina(1)) onNoLife.emit();
}

void Stamina::OnGetLifeShop() {
    CommContoller::Instance()->GetCatalogItems(StaminaController::kItem, [](const Catalog& catalog) {
        const CatalogItemDate* item = findItem(catalog, StaminaController::kItem);
        // An item that is missing or has no positive price in paid coins ends the purchase here,
        // without a message.
        if (!item || item->priceIn(kPaidCoins) <= 0) return;
        CommContoller::Instance()->BuyItem(item->CatalogVersion, item->ItemId, item->priceIn(kPaidCoins), kPaidCoins,
                                           [](int) {
                                               // The lives are filled only in the purchase's
                                               // callback, since AddStatina also consumes uses of
                                               // the item just bought.
                                               StaminaController::Instance()->AddStatina();
                                               refreshCoinView();
                                           });
    });
}

} // namespace morvex
