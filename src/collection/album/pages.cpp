/*
 * Lays tiles out in a scrolling grid, matches them to a list of copies, and leafs between the
 * pages of a tab. Changing the tiles places nothing yet: it clears arranged_, and the next update
 * does the layout, so several changes between two updates cost one. Otherwise a layout follows
 * only when other rows come into view.
 */
#include "collection/album/pages.hpp"

#include "engine/animation/tween.hpp"
#include "engine/ui/scroll_view.hpp"

#include <map>

namespace morvex {
namespace {

constexpr float kTopMargin = 8;
constexpr float kTurnDistance = 220;
constexpr float kTurnSeconds = 0.3f;

} // namespace

Object& CollectionPage::newTileObject(const Photo& photo) {
    arranged_.reset();
    return parts_.view->content().child(photo.IDName, {.size = parts_.cell, .anchor = side::top, .active = false});
}

void CollectionPage::addDrawn(const Photo& photo) {
    append<Collection_FolderView_AddController>(photo, true);
    // The tile was appended last; this turns A, B, new into new, A, B.
    std::rotate(tiles_.begin(), tiles_.end() - 1, tiles_.end());
    scrollToTop();
}

void CollectionPage::remove(PhotoTile& tile) {
    std::erase(tiles_, Ref<PhotoTile>(tile));
    tile.object().destroy();
    arranged_.reset();
}

// For copies A, A, B and tiles A, C: the A tile uses up one A, C has none left and goes, and then
// one A and one B are appended. Of too many tiles for a photo the first ones stay, so one from
// addDrawn survives.
void CollectionPage::hold(std::span<const Photo* const> copies) {
    std::map<const Photo*, int> missing;
    for (const Photo* photo : copies) ++missing[photo];
    // Walks a copy of the list, since remove erases from tiles_.
    for (const auto before = tiles_; const Ref<PhotoTile>& tile : before) {
        if (missing[&tile->photo()]-- <= 0) remove(*tile);
    }
    for (const Photo* photo : copies) {
        if (missing[photo]-- > 0) append<Collection_FolderView_AddController>(*photo);
    }
}

void CollectionPage::scrollToTop() {
    parts_.view->scrollToTop();
}

void CollectionPage::update() {
    if (const Range shown = rangeInView(); arranged_ != shown) arrange(shown);
}

CollectionPage::Range CollectionPage::rangeInView() const {
    const auto rowAt = [&](float depth) { return static_cast<int>((depth - kTopMargin) / parts_.cell.y); };
    const float top = parts_.view->offset();
    // With cells 100 high, a view of 250 and an offset of 130, the depths 122 and 372 give rows 1
    // and 3, so tiles 4 up to but not including 16.
    return {rowAt(top) * kColumns, (rowAt(top + object().size.y) + 1) * kColumns};
}

void CollectionPage::arrange(Range shown) {
    arranged_ = shown;
    for (int i = 0; i < PagePhotoNum(); ++i) {
        Object& tile = tiles_[i]->object();
        // The tile's place in cells from the top middle: tile 5 is half a cell to the left and one
        // and a half down.
        const Vec2 place{static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f,
                         -static_cast<float>(i / kColumns) - 0.5f};
        tile.position = place * parts_.cell - Vec2{0, kTopMargin};
        tile.setActive(i >= shown.first && i < shown.end);
    }
    const int rows = (PagePhotoNum() + kColumns - 1) / kColumns;
    parts_.view->content().size.y = kTopMargin + static_cast<float>(rows) * parts_.cell.y;
    if (parts_.emptyNote) parts_.emptyNote->setActive(tiles_.empty());
}

void CollectionSelectController::setChosen(bool chosen) {
    object().setActive(chosen);
    parts_.DummyButton->setActive(chosen);
}

void CollectionSelectController::turn(int step) {
    // Needs at least one page, as clamp's bounds may not cross.
    CollectionNum = std::clamp(CollectionNum + step, 1, pageCount());
    UpdateScrollPosition();
    Object& next = sheet(CollectionNum);
    next.position.x = static_cast<float>(step) * kTurnDistance;
    next.tint.a = 0;
    tween::moveTo(next, {0, next.position.y}, {.time = kTurnSeconds});
    tween::fadeTo(next, 1, {.time = kTurnSeconds});
}

void CollectionSelectController::UpdateScrollPosition() {
    for (int number = 1; number <= pageCount(); ++number) sheet(number).setActive(number == CollectionNum);
    if (parts_._leftArrow) parts_._leftArrow->setActive(CollectionNum > 1);
    if (parts_._rightArrow) parts_._rightArrow->setActive(CollectionNum < pageCount());
}

Object& CollectionSelectController::sheet(int number) const {
    return *parts_.pages.at(number - 1)->object().parent();
}

} // namespace morvex
