/*
 * Keeps the folder's capacity in the player's saved data and sells extensions of it. The offer
 * opens a panel and fetches the price; accepting it closes the panel and spends the coins, and the
 * outcome replaces the waiting text in the pop-up. A purchase and an inventory read both go
 * through raiseCapacity, so neither can lower the capacity or push it past the maximum.
 */
#include "collection/album/folder.hpp"

#include "backend/coins/spending.hpp"
#include "collection/album/collection_controller.hpp"
#include "collection/album/pages.hpp"
#include "engine/ui/text.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

using Folder = CollectionSelectController_Folder;

constexpr const char* kCatalog = "PhotoFolder";
constexpr const char* kItem = "PhotoFolder_12";

void setCapacity(int capacity) {
    userDto().FolderMaxNum = capacity;
    userData().SaveUserDto();
    userData().UpdateModifiedSaveData();
}

} // namespace

int Folder::FolderPhotoNum() {
    return CollectionController::Instance()->folderPage().PagePhotoNum();
}

int Folder::FolderMaxPhotoNum() {
    return userDto().FolderMaxNum;
}

void Folder::keepCapacityOf(const Inventory& inventory) {
    raiseCapacity(capacityFor(usesOf(inventory, kItem)));
}

int Folder::capacityFor(int extensions) {
    // Two extensions give 24 above the capacity of a new UserDto.
    return UserDto{}.FolderMaxNum + extensions * FolderUpNum;
}

void Folder::raiseCapacity(int capacity) {
    capacity = std::min(capacity, FolderMaxNumMax);
    if (capacity > FolderMaxPhotoNum()) setCapacity(capacity);
}

void Folder::grantExtension(const Receipt& receipt) {
    // Adds at least one step, and more if the receipt counts extensions not yet stored here: with
    // one stored and uses at 3, the result is three steps above the default, not two.
    raiseCapacity(std::max(FolderMaxPhotoNum() + FolderUpNum, capacityFor(receipt.uses)));
}

void Folder::FolderMaxPhotoNum_Reset() {
    // Bypasses raiseCapacity, which would ignore a lower value.
    setCapacity(UserDto{}.FolderMaxNum);
}

void Folder::OnExtensionFolder() {
    if (refuseAtMaximum()) return;
    parts_.ExtensionPanel->setActive(true);
    fetchCoinPrice(kCatalog, kItem,
                   tied(*this, [this](int price) { parts_.priceText->setText(std::to_string(price)); }));
}

void Folder::OnFolderMcoin() {
    parts_.ExtensionPanel->setActive(false);
    // Asked again, as an inventory read may have raised the capacity since the offer.
    if (refuseAtMaximum()) return;
    // There is no OK button until NowBuy or CanNotBuy replaces this text.
    say("UIText/Check", false);
    spendCoins({.catalog = kCatalog,
                .itemId = kItem,
                .grant = grantExtension,
                .onBought = tied(*this, &Folder::NowBuy),
                .onRefused = tied(*this, &Folder::CanNotBuy)});
}

bool Folder::refuseAtMaximum() {
    const bool atMaximum = FolderMaxPhotoNum() >= FolderMaxNumMax;
    parts_.ExtensionPanel_FolderMaxPop->setActive(atMaximum);
    return atMaximum;
}

void Folder::say(std::string_view key, bool canClose) {
    parts_.CollectionPop->setActive(true);
    parts_.CollectionPopText->setText(textOf(key));
    parts_.PopOkButton->setActive(canClose);
}

void FolderNumText::update() {
    object().get<Text>()->setText(fmt::format("所持数:{}/{}", Folder::FolderPhotoNum(), Folder::FolderMaxPhotoNum()));
}

} // namespace morvex
