#pragma once

#include "collection/photos.hpp"
#include "foundation/windows/window.hpp"

#include <array>
#include <span>

namespace morvex {

class CollectionPage;
class CollectionSelectController;
class CollectionView;

struct PhotoInventory {
    std::string itemId;
    int amount = 0;
};

/// The album: the window in which the player's photos lie in three tabs. It mirrors the photos of the service's
/// inventory and keeps the tiles of every page in step with that mirror.
class CollectionController : public WindowController<CollectionController> {
public:
    enum Tab { Tab_Folder, Tab_Rare, Tab_ID };

    struct Setup {
        WindowParts window;
        /// By `Tab`. The rarity tab's pages run from SSR down to B.
        std::array<Ref<CollectionSelectController>, 3> tabs;
        /// One for each tile of the catalogue, in its order.
        std::vector<Ref<CollectionView>> Collection;
        /// How many numbers of the catalogue the player has seen.
        Ref<Text> progressText;
        Ref<Object> photoPanel;
        Ref<Object> BigPhotoPanel;
        Ref<Object> MenuPanel;
    };
    explicit CollectionController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    /// Reads the inventory into the mirror, and then brings the pages up to date. Of a photo that has just been
    /// `drawn`, the new copy goes first and is marked.
    void OnChackEnventory(const Photo* drawn = nullptr);
    void AddInventory(const std::string& itemId, int amount);
    int GetInventoryAmount(const std::string& itemId) const;
    void ClearInventory() { photoInventory.clear(); }
    /// One folder tile and one rarity tile for each copy in the mirror, and the catalogue's counts.
    void ListUpdate(const Photo* drawn = nullptr);

    CollectionPage& folderPage() const;
    std::span<const Ref<CollectionView>> Collection() const { return parts_.Collection; }
    void SetArrow(Tab tab);

    /// Opens the detail panel, unless a slot is armed or photos are being sold.
    void OnPhoto();
    void OnPhotoFadeOut() { parts_.photoPanel->setActive(false); }
    void OnBigPhoto();
    void OnBigPhotoFadeOut();
    void OnMenuFadeIn() { parts_.MenuPanel->setActive(true); }
    void OnMenuClose() { parts_.MenuPanel->setActive(false); }

private:
    void beforeOpening() override { SetArrow(Tab_Folder); }
    void afterClosing() override;
    void dropChoices();

    CollectionPage& rarityPage(int rarity) const;
    std::vector<const Photo*> copiesHeld() const;
    void OnUpdateCollection(const Photo* drawn);

    Setup parts_;
    std::vector<PhotoInventory> photoInventory;
};

/// The photo that the album's detail panel and its full-size view show.
class CollectionRarityController : public BaseSingletonEventControllerComponent<CollectionRarityController> {
public:
    struct Setup {
        PhotoCard card;
        Ref<Image> Photo_Big;
        Ref<Text> CollectionNo_Text;
    };
    explicit CollectionRarityController(Setup parts) : parts_(std::move(parts)) {}

    void show(const Photo& photo, const Picture& picture);

private:
    Setup parts_;
};

} // namespace morvex
