#pragma once

#include "backend/coins/spending.hpp"
#include "foundation/windows/window.hpp"

namespace morvex {

class Text;

/// Home's window for filling the lives, with coins or by watching an advert. It also keeps the life-zero panel over the
/// screen for as long as no life is left.
class LifeWindowController : public WindowController<LifeWindowController> {
public:
    struct Setup {
        WindowParts window;
        Ref<Object> LifeZeroPanel;
        Ref<Text> McoinText;
        Ref<Text> price;
        Ref<Object> LIfeAdsButton;
        /// Asks whether to pay.
        Ref<Object> LifeMcoinPop;
        Ref<Text> question;
        /// Tells how the refill goes.
        Ref<Object> LifePop;
        Ref<Text> LifePopText;
        Ref<Object> PopOkButton;
    };
    explicit LifeWindowController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    /// Opens the window with a word from the heroine.
    void OnLifeZeropanel();

    void OnLifeMcoinPop() { parts_.LifeMcoinPop->setActive(true); }
    void OnLifeMcoinPop_Yes();
    /// The advert's reward.
    void OnLifeAd();
    /// After a refill the whole window closes; after a refusal the other way is still on offer.
    void OnPopupButton();

    Object& LIfeAdsButton() const { return *parts_.LIfeAdsButton; }

private:
    void start() override;
    void update() override;
    void afterOpening() override;
    void afterClosing() override;

    void showPrice(int price);
    void OnLifeMcoin();
    void onPaid();
    void CanNotBuy(Refusal why);
    void showPop(std::string text);
    void lifePop() { parts_.PopOkButton->setActive(true); }

    Setup parts_;
    bool refilled_ = false;
};

} // namespace morvex
