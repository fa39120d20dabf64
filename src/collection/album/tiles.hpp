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
        /// On a pill too, which only the catalogue shows.
        Ref<Text> drawnText;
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
    bool isInSlot() const { return SetSpaceFlag; }
    void setInSlot(bool inSlot);

    /// Brings the face up to date, if there is one yet.
    void SetPhotoInfo();

protected:
    void awake() override;

    virtual std::optional<int> ItemNum() const { return {}; }
    virtual bool showsPicture() const { return true; }
    virtual void onTouch() = 0;

    /// Puts this photo into the detail panel.
    void OnRarityFrameChange() const;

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

/// Beside each tile of the catalogue: how often its photo has been drawn, which every tenth time brings coins and which
/// stays when every copy is sold. A touch on the tile takes its new mark off.
class CollectionView : public Component {
public:
    explicit CollectionView(Collection_IDView_AddController& tile) : tile_(tile) {}

    const Photo& photo() const { return tile_->photo(); }
    /// Marks the tile new if it shows the photo just drawn, and brings both its counts up to date.
    void refresh(const Photo* drawn);
    /// Shows the count of draws, once the tile has its face.
    void UpdateView();
    /// Shows the drawn photo's count of draws in the album, if the player is in it. The draw calls it once the count is
    /// saved, so that the catalogue shows it also while the inventory read that follows is failing.
    static void CollectionUpdate(const Photo& drawn);

private:
    void start() override;
    void OnNewIconPhoto() { tile_->setNew(false); }

    Ref<Collection_IDView_AddController> tile_;
};

} // namespace morvex
