#pragma once

#include "collection/photos.hpp"

#include <optional>

namespace morvex {

inline constexpr const char* kTileTemplate = "Prefabs/Block/Collection_Photo_";

/// What the tile template puts on a tile's object.
class TileFace : public Component {
public:
    struct Setup {
        Ref<Image> frame;
        Ref<Image> picture;
        Ref<Text> CollectionNo_Text;
        /// On a pill, its parent, that is hidden on a tile without a count.
        Ref<Text> NumText;
        Ref<Object> NewIcon;
        /// Shown while the tile is selected for sale.
        Ref<Object> BuyText;
        /// Shown while the tile lies in a slot.
        Ref<Object> slotMark;
    };
    explicit TileFace(Setup setup) : parts(std::move(setup)) {}

    const Setup parts;
};

/// One photo in a page of the album. It is only this component until it is first shown; then it gets its face, and
/// its picture is fetched. The kinds of tile differ in what they count and in what a touch does.
class PhotoTile : public Component {
public:
    explicit PhotoTile(const Photo& photo, bool isNew = false) : photo_(photo), NewIconFlag(isNew) {}

    const Photo& photo() const { return photo_; }
    /// The small picture.
    const Picture& FilePass();

    bool isNew() const { return NewIconFlag; }
    void setNew(bool isNew);
    bool isSelected() const { return BuyReservation; }
    void UpdateSelectionState(bool selected);
    void setInSlot(bool inSlot);

    /// Brings the face up to date, if there is one yet.
    void SetPhotoInfo();

protected:
    void awake() override;

    virtual std::optional<int> ItemNum() const { return {}; }
    virtual bool showsPicture() const { return true; }
    virtual void onTouch() = 0;

    /// Puts this photo into the detail panel, with the picture under that path.
    void OnRarityFrameChange(std::string_view filePass) const;

private:
    const Photo& photo_;
    Ref<TileFace> face_;
    Picture small_;
    bool NewIconFlag;
    bool BuyReservation = false;
    bool SetSpaceFlag = false;
};

/// One copy that the player holds, in the folder or on the page of its rarity. A touch places it in the armed slot,
/// selects it in sale mode, and otherwise opens it.
class Collection_FolderView_AddController : public PhotoTile {
public:
    using PhotoTile::PhotoTile;

private:
    void onTouch() override;
};

/// One number of the catalogue, with the copies held. Its picture shows from the first draw on, also once all are sold.
class Collection_IDView_AddController : public PhotoTile {
public:
    using PhotoTile::PhotoTile;

    bool showsPicture() const override;

private:
    std::optional<int> ItemNum() const override;
    void onTouch() override;
};

// The other kinds are for a layout that places each tile itself. They know nothing of the inventory.

/// A fixed folder tile. A touch fills the detail panel and leaves opening it to the layout.
class Collection_FolderView : public PhotoTile {
public:
    explicit Collection_FolderView(const Photo& photo) : PhotoTile(photo, true) {}

private:
    void start() override;
    void onTouch() override;
};

/// A fixed catalogue tile, which counts the copies ever drawn and opens a photo that has been drawn.
class CollectionView : public PhotoTile {
public:
    explicit CollectionView(const Photo& photo, bool isNew = true) : PhotoTile(photo, isNew) {}

private:
    std::optional<int> ItemNum() const override;
    void onTouch() override;
};

/// A fixed tile of one rarity's page; with a photo of another rarity it hides itself. A touch fills the detail panel
/// and, unless the photo is an SSR, places it in the armed slot.
class Collection_RareView : public CollectionView {
public:
    Collection_RareView(const Photo& photo, int pageRarity);

private:
    void start() override;
    void onTouch() override;

    int pageRarity_;
};

} // namespace morvex
