/*
 * Copies the photo items of the service's inventory into a local list and rebuilds the album from
 * it. A read replaces the list, expands it to one master-table pointer for each copy, and hands
 * these to the folder page and the rarity pages; the slots and the catalogue follow. Slots and
 * sale both work on folder tiles, so leaving the folder tab or closing the window ends both
 * choices.
 */
#include "collection/album/collection_controller.hpp"

#include "backend/adverts/adverts.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "collection/album/folder.hpp"
#include "collection/album/pages.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/slots.hpp"
#include "collection/album/tiles.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

/// A photo that is held has been drawn, even if the count of that draw never reached the service.
void countAsDrawn(const std::vector<const Photo*>& copies) {
    for (const Photo* photo : copies) {
        if (timesDrawn(*photo) <= 0) setTimesDrawn(*photo, 1);
    }
    userData().UpdateModifiedSaveData();
}

} // namespace

void CollectionController::OnChackEnventory(const Photo* drawn) {
    CommContoller::Instance()->GetUserInventory(tied(*this, [this, drawn](const Inventory& inventory) {
        // AddInventory adds to what is there, so without this a second read would turn 2 copies
        // into 4.
        ClearInventory();
        for (const InventoryItem& item : inventory) {
            if (item.catalogVersiton == kPhotoCatalog) AddInventory(item.itemId, item.remainingUses);
        }
        // Comes before ListUpdate, whose progress text counts the photos drawn at least once.
        countAsDrawn(copiesHeld());
        CollectionSelectController_Folder::keepCapacityOf(inventory);
        ListUpdate(drawn);
    }));
}

void CollectionController::AddInventory(const std::string& itemId, int amount) {
    const auto entry = std::ranges::find(photoInventory, itemId, &PhotoInventory::itemId);
    if (entry == photoInventory.end()) return photoInventory.push_back({itemId, amount});
    entry->amount += amount;
}

int CollectionController::GetInventoryAmount(const std::string& itemId) const {
    const auto entry = std::ranges::find(photoInventory, itemId, &PhotoInventory::itemId);
    // 0 also comes back for an entry stored with a count of 0, which copiesHeld still takes for
    // one copy.
    return entry == photoInventory.end() ? 0 : entry->amount;
}

// An item without a count is one copy. One that this version's table doesn't know gets no tile.
std::vector<const Photo*> CollectionController::copiesHeld() const {
    std::vector<const Photo*> copies;
    for (const auto& [itemId, amount] : photoInventory) {
        const Photo* photo = masterTable<Photo>().Find(itemId);
        // Three copies give the same pointer three times, and CollectionPage::hold counts by that
        // pointer.
        if (photo) copies.insert(copies.end(), std::max(amount, 1), photo);
    }
    return copies;
}

void CollectionController::ListUpdate(const Photo* drawn) {
    if (drawn) {
        // Goes before hold, which then finds this tile and appends none. The other way round, hold
        // would add an unmarked tile at the end, and this one would be a tile too many.
        folderPage().addDrawn(*drawn);
        rarityPage(drawn->Rarity).addDrawn(*drawn);
    }
    const std::vector<const Photo*> copies = copiesHeld();
    folderPage().hold(copies);
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        auto ofRarity = copies;
        std::erase_if(ofRarity, [&](const Photo* photo) { return photo->Rarity != rarity; });
        rarityPage(rarity).hold(ofRarity);
    }
    // The slots point at folder tiles, so they are matched only once that page has its final set.
    PhotoSlots::Instance()->holdOnly(folderPage().tiles());
    OnUpdateCollection(drawn);
}

void CollectionController::OnUpdateCollection(const Photo* drawn) {
    int seen = 0;
    for (const Ref<CollectionView>& view : parts_.Collection) {
        view->refresh(drawn);
        seen += timesDrawn(view->photo()) > 0;
    }
    parts_.progressText->setText(textOf("Collection/Progress", fmt::format("{}/{}", seen, parts_.Collection.size())));
}

CollectionPage& CollectionController::folderPage() const {
    return *parts_.tabs[Tab_Folder]->pages().front();
}

CollectionPage& CollectionController::rarityPage(int rarity) const {
    // The highest rarity is at index 0 and rarity 1 at the last. The clamp keeps the index within
    // kRarities pages.
    return *parts_.tabs[Tab_Rare]->pages()[kRarities - std::clamp(rarity, 1, kRarities)];
}

void CollectionController::SetArrow(Tab tab) {
    for (const auto& each : parts_.tabs) each->setChosen(each == parts_.tabs[tab]);
    if (tab != Tab_Folder) dropChoices();
}

void CollectionController::OnPhoto() {
    if (PhotoSlots::Instance()->armed() || Collection_BuyPhoto::Instance()->BuyPhotoFlag()) return;
    parts_.photoPanel->setActive(true);
}

void CollectionController::OnBigPhoto() {
    parts_.BigPhotoPanel->setActive(true);
    BannerAdController::Instance()->SetVisible(false);
}

void CollectionController::OnBigPhotoFadeOut() {
    parts_.BigPhotoPanel->setActive(false);
    BannerAdController::Instance()->SetVisible(true);
}

void CollectionController::afterClosing() {
    // The banner comes back only if the full-size view had hidden it; otherwise closing would show
    // it unasked.
    if (parts_.BigPhotoPanel->active()) OnBigPhotoFadeOut();
    OnPhotoFadeOut();
    OnMenuClose();
    dropChoices();
}

void CollectionController::dropChoices() {
    PhotoSlots::Instance()->disarm();
    Collection_BuyPhoto::Instance()->BuyPanelFadeOut();
}

void CollectionRarityController::show(const Photo& photo, const Picture& picture) {
    parts_.card.show(photo, picture);
    // OnBigPhoto only activates its panel, so the full-size picture has to be set here beforehand.
    parts_.Photo_Big->picture = picture;
    parts_.CollectionNo_Text->setText(photo.CollectionNo);
}

} // namespace morvex
