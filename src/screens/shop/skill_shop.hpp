#pragma once

#include "foundation/windows/window.hpp"

namespace morvex {

class Shop;
class Text;
struct CatalogItemDate;
struct Gesture;

/// The home window in which skill items are bought. It explains the selected row, and lets the skill choice know what
/// was bought.
class SkillShopWindow : public WindowController<SkillShopWindow> {
public:
    struct Setup {
        WindowParts window;
        Ref<Shop> SkillShop;
        Ref<Text> SkillShopSkillNameText;
        Ref<Text> SkillShopText;
    };
    explicit SkillShopWindow(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    /// The result panel's Yes: chooses the skill that was just bought, and leaves the shop.
    void OnSetBoughtSkill();
    /// Open, with nothing over its rows.
    bool takesSwipes() const;

private:
    void awake() override;
    void beforeOpening() override;
    void afterClosing() override;
    void UpdateSkillInfomation(const CatalogItemDate& item);
    void onBought(const CatalogItemDate& item);

    Setup parts_;
    int boughtSlot_ = 0;
};

/// Pages the skill shop's strip, one row at a time, as far as the last skill that the player's area offers.
class SkillShopItemMoveController : public BaseSingletonEventControllerComponent<SkillShopItemMoveController> {
public:
    /// From one row to the next.
    static constexpr float kStep = 180;
    static constexpr int kRowsInView = 3;

    struct Setup {
        Ref<Object> strip;
        Ref<Object> _leftArrow;
        Ref<Object> _rightArrow;
    };
    explicit SkillShopItemMoveController(Setup parts) : parts_(std::move(parts)) {}

    void OnButtonRight() { turn(1); }
    void OnButtonLeft() { turn(-1); }

private:
    void start() override;
    void Flick(const Gesture& touch);
    void turn(int by);

    Setup parts_;
    int page_ = 0;
    int lastPage_ = 0;
};

} // namespace morvex
