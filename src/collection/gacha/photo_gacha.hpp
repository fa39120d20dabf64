#pragma once

#include "backend/coins/spending.hpp"
#include "collection/photos.hpp"
#include "foundation/windows/window.hpp"

#include <array>

namespace morvex {

class Animator;
class Button;

enum class Gacha_Type { Normal, Event };

/// The window in which the player spends coins on one photo. The service draws it; the window then runs the machine
/// and reveals it. The photo is the player's, counted and in the album, before the machine starts.
class GachaPanellController : public WindowController<GachaPanellController> {
public:
    /// Every tenth copy of one photo brings free coins.
    static constexpr int kCopiesPerBonus = 10;
    static constexpr int kBonusCoins = 3;
    static constexpr float kEffectSeconds = 3.2f;

    /// What each kind of draw has of its own.
    struct Machine {
        /// The confirmation, with the price and the odds from B up to SSR.
        Ref<Object> GachaPanel;
        Ref<Text> priceText;
        std::array<Ref<Text>, kRarities> oddsTexts;
        /// On the object that shows the machine at work.
        Ref<Animator> GachaEffect;
        std::string trigger;
    };
    struct Reveal {
        Ref<Object> PhotoPanel;
        PhotoCard card;
        /// The light behind the photo, by rarity.
        std::array<Ref<Object>, kRarities> glories;
        Ref<Object> firstCopyMark;
        Ref<Object> bonusNote;
    };
    struct Setup {
        WindowParts window;
        /// By `Gacha_Type`.
        std::array<Machine, 2> machines;
        Ref<Button> eventButton;
        Ref<Text> eventText;
        /// Covers the screen from the payment to the reveal.
        Ref<Object> BackPanelGacha;
        Reveal reveal;
        /// Says why no ticket could be bought.
        Ref<Object> GachaPop;
        Ref<Text> GachaPopText;
        Ref<Object> FolderMaxPanel_Gacha;
    };
    explicit GachaPanellController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    /// Asks for the confirmation, unless the folder is full.
    void OnGachaButton(Gacha_Type type);
    /// Pays and draws. While a draw runs it does nothing.
    void OnGachaStart(Gacha_Type type);
    void OnFadeOutPhotoPanel() { parts_.reveal.PhotoPanel->setActive(false); }

    // The two ways out of a full folder.
    void OnExtendFolder();
    void OnSellPhotos();

private:
    void beforeOpening() override;

    const Machine& machine(Gacha_Type type) const { return parts_.machines[static_cast<int>(type)]; }
    /// True if there is room for one more photo; else it tells the player.
    bool PhotoArrangement();
    void BuyGacha();
    void CanNotBuy(Refusal why);
    void NowGacha();
    void onDrawn(const Photo& photo);
    void notDrawn();
    void endDraw();
    Routine GachaAnim(const Photo* photo);
    void PhotoInfomation(const Photo& photo);

    Setup parts_;
    Gacha_Type playing_gacha_type = Gacha_Type::Normal;
    bool playing_gacha = false;
};

} // namespace morvex
