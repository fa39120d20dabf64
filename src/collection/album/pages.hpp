#pragma once

#include "collection/album/tiles.hpp"
#include "engine/core/object.hpp"

#include <span>

namespace morvex {

class ScrollView;

/// Tiles in rows of four in a scroll view. Only the rows in view are active, so a full page costs no more than a
/// short one. It belongs on the scroll view's object.
class CollectionPage : public Component {
public:
    static constexpr int kColumns = 4;

    struct Setup {
        Ref<ScrollView> view;
        Vec2 cell;
        /// Shown while there is no tile; may be left out.
        Ref<Object> emptyNote;
    };
    explicit CollectionPage(Setup parts) : parts_(std::move(parts)) {}

    std::span<const Ref<PhotoTile>> tiles() const { return tiles_; }
    int PagePhotoNum() const { return static_cast<int>(tiles_.size()); }

    template <class Tile, class... Args>
    Tile& append(const Photo& photo, Args... args) {
        Tile& tile = newTileObject(photo).add<Tile>(photo, args...);
        tiles_.emplace_back(tile);
        return tile;
    }
    /// A copy that has just been drawn: it goes first, marked as new.
    void addDrawn(const Photo& photo);
    void remove(PhotoTile& tile);
    /// Makes the page hold one tile for each of these copies. Tiles that are there already keep their place and state.
    void hold(std::span<const Photo* const> copies);
    void scrollToTop();

private:
    /// The tiles from `first` up to but not including `end`.
    struct Range {
        int first = 0;
        int end = 0;
        friend bool operator==(Range, Range) = default;
    };

    void update() override;
    Object& newTileObject(const Photo& photo);
    Range rangeInView() const;
    void arrange(Range shown);

    Setup parts_;
    std::vector<Ref<PhotoTile>> tiles_;
    /// Nothing after a change to the tiles.
    std::optional<Range> arranged_;
};

/// One of the album's three tabs: its pages, of which one is shown, and the arrows that leaf through them.
class CollectionSelectController : public Component {
public:
    struct Setup {
        /// Each on a sheet, its parent, that also carries its heading.
        std::vector<Ref<CollectionPage>> pages;
        /// A tab with one page needs none.
        Ref<Object> _leftArrow;
        Ref<Object> _rightArrow;
        /// Lies over the tab's button while the tab is the chosen one.
        Ref<Object> DummyButton;
    };
    explicit CollectionSelectController(Setup parts) : parts_(std::move(parts)) {}

    std::span<const Ref<CollectionPage>> pages() const { return parts_.pages; }
    void setChosen(bool chosen);
    void OnButtonRight() { turn(1); }
    void OnButtonLeft() { turn(-1); }

private:
    void awake() override { UpdateScrollPosition(); }
    void turn(int step);
    void UpdateScrollPosition();
    int pageCount() const { return static_cast<int>(parts_.pages.size()); }
    Object& sheet(int number) const;

    Setup parts_;
    /// The page shown, from 1.
    int CollectionNum = 1;
};

} // namespace morvex
