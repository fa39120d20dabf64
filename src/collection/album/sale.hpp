#pragma once

#include "collection/photos.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

class PhotoTile;

/// The sale of photos for free coins. In sale mode a touch selects a folder tile or lets it go. The tiles alone say
/// what is selected, so nothing is sold that the player doesn't see chosen.
class Collection_BuyPhoto : public BaseSingletonEventControllerComponent<Collection_BuyPhoto> {
public:
    static constexpr int kMostAtOnce = 10;

    struct Setup {
        /// The buttons of sale mode, and those whose place they take.
        Ref<Object> BuyButton;
        Ref<Object> ExtensionFolderButton;
        /// The status line.
        Ref<Text> BuyText;
        Ref<Text> countText;
        /// The confirmation, with the chosen photos and what they bring.
        Ref<Object> PhotoBuyPanel;
        std::array<Ref<Image>, kMostAtOnce> chosenPictures;
        Ref<Text> proceedsText;
        /// Says that too many are selected.
        Ref<Object> CollectionNotBuyPhotoPanal;
    };
    explicit Collection_BuyPhoto(Setup parts) : parts_(std::move(parts)) {}

    static int coinsFor(const Photo& photo);

    /// Whether sale mode is on.
    bool BuyPhotoFlag() const { return parts_.BuyButton->active(); }
    /// Enters sale mode, with nothing selected.
    void OnBuyButtonFadein();
    void GetPhotoButton(PhotoTile& tile);
    /// Asks for the confirmation.
    void OnBuy();
    /// Sells the selected tiles.
    void OnBuyRartyiChack();
    /// Leaves sale mode, and drops the selection.
    void BuyPanelFadeOut();

private:
    void start() override { setMode(false); }
    void setMode(bool selling);
    void showCount();
    /// True if more are selected than may be sold, and then it tells the player.
    bool PhotoBuyCountCheck();
    void finishSale();

    Setup parts_;
};

} // namespace morvex
