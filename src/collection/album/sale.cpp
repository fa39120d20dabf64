/*
 * Sells selected folder tiles for coins: touches mark tiles, OnBuy shows what they bring, and
 * OnBuyRartyiChack takes the tiles away and sends the sale. No list of the selection is kept;
 * ChackPhoto gathers it anew from the tiles at each step. When the sale reports back, finishSale
 * reads the inventory again, which also brings the rarity pages up to date.
 */
#include "collection/album/sale.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/selling.hpp"
#include "collection/album/collection_controller.hpp"
#include "collection/album/pages.hpp"
#include "collection/album/slots.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

CollectionPage& folder() {
    return CollectionController::Instance()->folderPage();
}

std::vector<Ref<PhotoTile>> ChackPhoto() {
    std::vector<Ref<PhotoTile>> selected;
    std::ranges::copy_if(folder().tiles(), std::back_inserter(selected), [](auto& tile) { return tile->isSelected(); });
    return selected;
}

void sellInTurn(const std::vector<const Photo*>& copies, Action<> done) {
    std::vector<Sale> sales;
    for (const Photo* photo : copies) sales.push_back({photo->IDName, Collection_BuyPhoto::coinsFor(*photo)});
    sellForFreeCoins(sales, std::move(done));
}

} // namespace

// Serves the confirmation and the sale itself, so both use the same sum: one SSR, two SR and one
// lower photo make 3 + 4 + 1 = 8.
int Collection_BuyPhoto::coinsFor(const Photo& photo) {
    return photo.Rarity == kRaritySSR ? 3 : photo.Rarity == kRaritySR ? 2 : 1;
}

void Collection_BuyPhoto::OnBuyButtonFadein() {
    CollectionController::Instance()->OnMenuClose();
    // OnCheckButton arms nothing in sale mode, and this drops what was armed before, so a touch on
    // a tile has one meaning.
    PhotoSlots::Instance()->disarm();
    setMode(true);
}

void Collection_BuyPhoto::BuyPanelFadeOut() {
    setMode(false);
}

void Collection_BuyPhoto::setMode(bool selling) {
    // Must precede showCount, which counts the tiles still selected.
    for (const auto& tile : ChackPhoto()) tile->UpdateSelectionState(false);
    parts_.BuyButton->setActive(selling);
    parts_.ExtensionFolderButton->setActive(!selling);
    parts_.PhotoBuyPanel->setActive(false);
    parts_.CollectionNotBuyPhotoPanal->setActive(false);
    parts_.BuyText->setText(textOf(selling ? "Collection/Sale/Pop/Check" : "Collection/Sale/Pop/NotSale"));
    showCount();
}

void Collection_BuyPhoto::GetPhotoButton(PhotoTile& tile) {
    if (!BuyPhotoFlag()) return;
    tile.UpdateSelectionState(!tile.isSelected());
    showCount();
}

void Collection_BuyPhoto::showCount() {
    parts_.countText->setText(textOf("Collection/Sale/Count", std::to_string(ChackPhoto().size())));
}

bool Collection_BuyPhoto::PhotoBuyCountCheck() {
    // Ten pass and eleven don't. The notice goes away again once the number fits.
    const bool tooMany = std::ssize(ChackPhoto()) > kMostAtOnce;
    parts_.CollectionNotBuyPhotoPanal->setActive(tooMany);
    return tooMany;
}

void Collection_BuyPhoto::OnBuy() {
    const auto selected = ChackPhoto();
    if (selected.empty()) return BuyPanelFadeOut();
    if (PhotoBuyCountCheck()) return;
    int proceeds = 0;
    // The check above keeps the selection within these pictures; otherwise the proceeds would
    // leave some out. Places past the selection are cleared of an earlier confirmation's pictures.
    for (std::size_t i = 0; i < parts_.chosenPictures.size(); ++i) {
        parts_.chosenPictures[i]->picture = i < selected.size() ? selected[i]->FilePass() : Picture{};
        if (i < selected.size()) proceeds += coinsFor(selected[i]->photo());
    }
    parts_.proceedsText->setText(std::to_string(proceeds));
    parts_.PhotoBuyPanel->setActive(true);
}

void Collection_BuyPhoto::OnBuyRartyiChack() {
    if (PhotoBuyCountCheck()) return;
    std::vector<const Photo*> copies;
    for (const auto& tile : ChackPhoto()) {
        copies.push_back(&tile->photo());
        // The tiles go before the sale is sent, so the same copy can't be chosen again meanwhile.
        folder().remove(*tile);
    }
    // A slot whose tile has just gone takes another free copy of that photo or is emptied.
    PhotoSlots::Instance()->holdOnly(folder().tiles());
    setMode(false);
    if (!copies.empty()) sellInTurn(copies, tied(*this, &Collection_BuyPhoto::finishSale));
}

// The inventory has the last word: a copy that is still held gets its tile back.
void Collection_BuyPhoto::finishSale() {
    Sound::PlaySE_MCoinGet();
    refreshCoinView();
    CollectionController::Instance()->OnChackEnventory();
    parts_.BuyText->setText(textOf("Collection/Sale/Pop/Sale"));
}

} // namespace morvex
