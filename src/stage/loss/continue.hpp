#pragma once

#include "backend/coins/spending.hpp"
#include "foundation/windows/window.hpp"

namespace morvex {

class Shop;
class Text;

/// The offer after the last life: go on for coins or an advert, or give up. It waits without a time limit, and lets the
/// play resume only once a continue has been granted.
class ContinueController : public BaseSingletonEventControllerComponent<ContinueController> {
public:
    enum class State { IDLE, CONTNUE, CONTNUE_COMPLETE };

    struct Setup {
        /// Its animator has the trigger "IsFadeOut" and ends with OnContinueAnimationFinish.
        Ref<Object> continuePanel;
        Ref<Object> deadZone;
    };
    explicit ContinueController(Setup parts) : parts_(std::move(parts)) {}

    bool isOffering() const { return state_ == State::CONTNUE; }

    void Play();
    /// The give-up button.
    void GameOver();
    /// A continue has been paid for or granted.
    void StopContinue();
    void Resume();
    /// Takes the offer off the screen, as when the stage turns out to be cleared.
    void withdraw();
    void OnContinueAnimationFinish() { parts_.continuePanel->setActive(false); }

private:
    Setup parts_;
    State state_ = State::IDLE;
};

/// The offer's two ways to pay, and the pop-up that tells how a payment went. Its objects lie on the offer's panel.
class ContinueWindowController : public BaseSingletonEventControllerComponent<ContinueWindowController> {
public:
    struct Setup {
        Ref<Text> price;
        Ref<Object> ContinueAdsButton;
        /// Asks before coins are spent.
        Ref<Object> ContinueMcoinPop;
        Ref<Object> ContinuePop;
        Ref<Text> ContinuePopText;
        /// The thanks for an advert.
        Ref<Object> resumeText;
        Ref<Object> PopOkButton;
        /// The ways on when coins are short: to the shop, or back to the offer.
        Ref<Object> ShopButton;
    };
    explicit ContinueWindowController(Setup parts) : parts_(std::move(parts)) {}

    Object& ContinueAdsButton() const { return *parts_.ContinueAdsButton; }

    void OnContinueMcoinPop() { parts_.ContinueMcoinPop->setActive(true); }
    void OnContinueMcoinPop_Yes();
    void OnContinueAd();
    /// The OK of a granted continue, which resumes the play.
    void OnPopupButton();
    void OnShop();
    void closePopup() { parts_.ContinuePop->setActive(false); }

private:
    void start() override;
    void OnContinueMcoin();
    void NowContinue(const Receipt& receipt);
    void CanNotBuy(Refusal why);
    void lifePop() { parts_.PopOkButton->setActive(true); }
    void OnFadeOut();
    void grant();
    /// Shows the pop-up with that text and no buttons.
    void tell(std::string_view key);

    Setup parts_;
    /// A continue that has been bought and not yet used.
    std::string purchase_;
};

/// The coin shop as a window over the play. Its list is read anew at each opening.
class ShopWindowController : public WindowController<ShopWindowController> {
public:
    ShopWindowController(WindowParts window, Ref<Shop> shop)
        : WindowController(std::move(window)), shop_(std::move(shop)) {}

private:
    void afterOpening() override;
    void afterClosing() override;

    Ref<Shop> shop_;
};

} // namespace morvex
