/*
 * Runs the window that refills the lives for coins or after an advert, and keeps a panel up while
 * the lives are at zero. The coin way goes from the question to spendCoins, which reports back
 * through onPaid or CanNotBuy; the advert way refills directly. Both tell their outcome in the
 * same popup, and refilled_ decides whether its button also closes the window.
 */
#include "backend/stamina/life_window_controller.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/spending.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"

#include <fmt/format.h>

namespace morvex {

void LifeWindowController::start() {
    GameMcoinView::Instance()->onRefreshed(*this,
                                           [this](int coins) { parts_.McoinText->setText(std::to_string(coins)); });
}

void LifeWindowController::update() {
    Object& panel = *parts_.LifeZeroPanel;
    const bool noLife = StaminaController::Instance()->NowStaminaNum() == 0;
    // The panel's own active state serves as the memory, so the window state is told of a change
    // once and not on every frame.
    if (panel.active() == noLife) return;
    panel.setActive(noLife);
    noLife ? gameState().WindowOpen(panel) : gameState().WindowClose(panel);
}

void LifeWindowController::OnLifeZeropanel() {
    OnFadeIn();
    playVoice(67, 69);
}

void LifeWindowController::afterOpening() {
    // Left over from an earlier opening, the flag would make the button close the window after a
    // refusal too.
    refilled_ = false;
    fetchCoinPrice(StaminaController::kItem, StaminaController::kItem, tied(*this, &LifeWindowController::showPrice));
}

void LifeWindowController::afterClosing() {
    parts_.LifePop->setActive(false);
    parts_.LifeMcoinPop->setActive(false);
}

void LifeWindowController::showPrice(int price) {
    parts_.price->setText(fmt::format("×{}", price));
    parts_.question->setText(textOf("Life/Pop/Confirm", std::to_string(price)));
}

void LifeWindowController::OnLifeMcoinPop_Yes() {
    parts_.LifeMcoinPop->setActive(false);
    OnLifeMcoin();
}

void LifeWindowController::OnLifeMcoin() {
    showPop("処理中…");
    // The lives are the item's own grant, which outlasts a stop of the game (StaminaController::refill).
    spendCoins({.catalog = StaminaController::kItem,
                .itemId = StaminaController::kItem,
                .onSettled = tied(*this, &LifeWindowController::onPaid),
                .onRefused = tied(*this, &LifeWindowController::CanNotBuy)});
}

void LifeWindowController::onPaid() {
    refilled_ = true;
    showPop(textOf("Life/Pop/Recovery"));
    Sound::PlaySE_FullReCovery();
    lifePop();
}

// refilled_ is left alone, so after a refusal the button closes only the popup and the window
// stays open.
void LifeWindowController::CanNotBuy(Refusal why) {
    showPop(textOf(refusalTextKey(why, "Life/Pop/Not_Coin")));
    lifePop();
}

void LifeWindowController::OnLifeAd() {
    refilled_ = true;
    // RecoverMax plays the recovery sound itself, which is why none is played here as in onPaid.
    StaminaController::Instance()->RecoverMax();
    showPop(textOf("Life/Pop/Recovery"));
    after(1, &LifeWindowController::lifePop);
}

void LifeWindowController::showPop(std::string text) {
    parts_.LifePopText->setText(std::move(text));
    // Every new text takes the button away until lifePop brings it back, so the popup can't be
    // dismissed while a payment is still running.
    parts_.PopOkButton->setActive(false);
    parts_.LifePop->setActive(true);
}

void LifeWindowController::OnPopupButton() {
    parts_.LifePop->setActive(false);
    if (refilled_) OnFadeOut();
}

} // namespace morvex
