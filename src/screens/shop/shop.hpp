#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class Button;
class Image;
class ResultPanel;
class Text;
struct Receipt;

/// One row of a shop: an item's picture, name, description and price. A skill that the player's area doesn't offer
/// yet shows a lock instead.
class ItemDate : public Component {
public:
    struct Setup {
        Ref<Button> buyButton;
        Ref<Image> itemImage;
        Ref<Text> itemNaneText;
        Ref<Text> itemDescriptionText;
        Ref<Text> price;
        /// The marker of the selected row, in a shop that selects.
        Ref<Object> skill_active;
    };
    explicit ItemDate(Setup parts) : parts_(std::move(parts)) {}

    void SetDate(CatalogItemDate item);
    const CatalogItemDate& item() const { return item_; }
    Button& buyButton() const { return *parts_.buyButton; }
    void mark(bool selected);

private:
    Setup parts_;
    CatalogItemDate item_;
};

/// Lists what one catalog sells, and sells it for coins: a tap on a row asks, Yes buys that row, and a panel tells how
/// it went. Its rows exist only while it is shown.
class Shop : public Component {
public:
    struct Setup {
        std::string catalogVersion;
        Ref<Object> content;
        /// Adds an empty row to `content`.
        std::function<ItemDate&(Object&)> itemPrefab;
        /// Whether a row takes a first tap to select it before the one that asks.
        bool selectsFirst = false;
        Ref<Text> virtualCurrencyText;
        Ref<Object> ShopMcoinPop;
        Ref<Text> question;
        Ref<ResultPanel> resultPanel;
        /// Shown after a purchase only. It may be left out.
        Ref<Object> ResultPanel_YesButton;
    };
    explicit Shop(Setup parts) : parts_(std::move(parts)) {}

    Signal<const CatalogItemDate&> onSelected;
    Signal<const CatalogItemDate&> onBought;

    /// Shows the list, with the catalog and the balance of now, or hides it if it is shown.
    void OnView();
    void OnYes();
    void OnNo();
    /// Whether the question or the result lies over the list.
    bool hasPopup() const;

protected:
    /// The order of the rows; here the catalog's own.
    virtual void arrange(Catalog&) const {}

private:
    void buildRows(Catalog catalog);
    void onTap(ItemDate& row);
    void select(Ref<ItemDate> row);
    void showResult(const std::string& words, bool bought);
    void showBalance(int coins);

    Setup parts_;
    bool isView = false;
    int balance_ = 0;
    Ref<ItemDate> selected_;
};

/// A shop whose rows stand in the order of their item ids.
class VirtualCurrencyShop : public Shop {
public:
    using Shop::Shop;

private:
    void arrange(Catalog& catalog) const override;
};

/// The scene "Shop": a list and the way back home.
class ShopController : public BaseSingletonEventControllerComponent<ShopController> {
public:
    explicit ShopController(Ref<Shop> shop) : shop_(std::move(shop)) {}

    void OnClick_Back_Button();

private:
    void start() override;

    Ref<Shop> shop_;
};

} // namespace morvex
