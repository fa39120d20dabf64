/*
 * Offers a continue, takes the payment for it and lets the play go on. The offer moves from `IDLE`
 * to `CONTNUE` when shown, to `CONTNUE_COMPLETE` once granted and back to `IDLE` on resuming; each
 * step ignores calls made in the wrong state. Coins and adverts both end in `grant`, which closes
 * the offer and opens the pop-up. Its OK button then reports a bought continue as used and resumes
 * the play.
 */
#include "stage/loss/continue.hpp"

#include "backend/coins/spending.hpp"
#include "backend/events/event_timer.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/play_manager.hpp"
#include "screens/shop/shop.hpp"
#include "stage/rules.hpp"

namespace morvex {
namespace {

/// The name of the catalog, and of its item.
constexpr char kContinueItem[] = "Continue";

} // namespace

void ContinueController::Play() {
    state_ = State::CONTNUE;
    parts_.continuePanel->setActive(true);
    // Counts offers shown, whether or not the player takes them.
    ++currentPlay().ContinueCount;
    clocks().timeScale = 1;
}

void ContinueController::GameOver() {
    // Once a continue has been granted, the give-up button does nothing.
    if (!isOffering()) return;
    kGiveUpLines.play();
    withdraw();
    currentPlay().OnChangeUpdateGameOver();
}

void ContinueController::withdraw() {
    state_ = State::IDLE;
    parts_.continuePanel->setActive(false);
}

void ContinueController::StopContinue() {
    // Leaving `CONTNUE` here is what keeps one offer from being granted twice.
    if (!isOffering()) return;
    state_ = State::CONTNUE_COMPLETE;
    RespawnLimitPanelView::Instance()->Initialize();
}

void ContinueController::Resume() {
    // The state is reset at once, so a second call during the fade is ignored. The panel itself is
    // hidden only when the animation reports its end.
    if (state_ != State::CONTNUE_COMPLETE) return;
    state_ = State::IDLE;
    parts_.continuePanel->get<Animator>()->setTrigger("IsFadeOut");
    // The kill camera hid the zone; without this no block could cost a life after the continue.
    parts_.deadZone->setActive(true);
    currentPlay().OnContinueComplete();
}

// Asked now, with the play's other requests: the offer itself must work without the service.
void ContinueWindowController::start() {
    fetchCoinPrice(kContinueItem, kContinueItem,
                   tied(*this, [this](int coins) { parts_.price->setText(std::to_string(coins)); }));
}

// Switches off what earlier outcomes may have shown, so callers turn on their own buttons after
// this call, not before.
void ContinueWindowController::tell(std::string_view key) {
    parts_.ContinuePopText->setText(textOf(key));
    parts_.resumeText->setActive(false);
    parts_.PopOkButton->setActive(false);
    parts_.ShopButton->setActive(false);
    parts_.ContinuePop->setActive(true);
}

void ContinueWindowController::OnContinueMcoinPop_Yes() {
    parts_.ContinueMcoinPop->setActive(false);
    // The offer may have been withdrawn while the question was open; then no coins are spent.
    if (ContinueController::Instance()->isOffering()) OnContinueMcoin();
}

void ContinueWindowController::OnContinueMcoin() {
    // Leaves the pop-up without buttons until `NowContinue` or `CanNotBuy` brings the outcome.
    tell("UIText/Check");
    CommContoller::Instance()->SetBlack(false);
    // A stop of the game before the play goes on would lose the continue: it is given back at the next start then.
    spendCoins({.catalog = kContinueItem,
                .itemId = kContinueItem,
                .onBought = tied(*this, &ContinueWindowController::NowContinue),
                .onRefused = tied(*this, &ContinueWindowController::CanNotBuy),
                .untilUsed = true});
}

void ContinueWindowController::grant() {
    ContinueController::Instance()->StopContinue();
    tell("Continue/Continue");
    Sound::PlaySE_Continue();
}

void ContinueWindowController::NowContinue(const Receipt& receipt) {
    // Kept until the OK button, since only then is the continue used.
    purchase_ = receipt.purchase;
    grant();
    kPaidContinueLines.play();
    lifePop();
}

void ContinueWindowController::CanNotBuy(Refusal why) {
    tell(refusalTextKey(why, "Continue/Pop/Not_Coin"));
    parts_.ShopButton->setActive(true);
}

void ContinueWindowController::OnContinueAd() {
    grant();
    kAdvertContinueLines.play();
    parts_.resumeText->setActive(true);
    // The OK button comes after a delay here, while a paid continue shows it at once.
    after(1, &ContinueWindowController::lifePop);
}

void ContinueWindowController::OnPopupButton() {
    // Empty after an advert, so nothing is reported. The exchange clears the purchase, so a second
    // press can't report it again.
    if (!purchase_.empty()) purchaseUsed(std::exchange(purchase_, {}));
    gameState().GameContinueFlag = false;
    playMusic(gameState().SetBGMnum);
    OnFadeOut();
    ContinueController::Instance()->Resume();
}

void ContinueWindowController::OnFadeOut() {
    closePopup();
    EventTimeController::Instance()->EventTimeReStart();
    EventTimeController::Instance()->EventGameStopFlag = false;
}

// The offer's state is left alone, so it still stands behind the shop and can be paid for
// afterwards.
void ContinueWindowController::OnShop() {
    closePopup();
    ShopWindowController::Instance()->OnFadeIn();
}

void ShopWindowController::afterOpening() {
    CommContoller::Instance()->SetBlack(false);
    shop_->OnView();
}

void ShopWindowController::afterClosing() {
    shop_->OnView();
}

} // namespace morvex
