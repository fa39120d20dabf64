/*
 * Draws the album's photo tiles and decides what a touch on one does. The setters store a flag and
 * then redraw through SetPhotoInfo, which reads the stored flags together with the count and
 * picture rules of the tile's kind. Until awake has built the face, that redraw does nothing, so
 * state set earlier appears when awake redraws at its end. CollectionView adds the count of draws
 * to the catalogue's tiles, and matches a drawn photo to its tile by the address of the photo
 * record.
 */
#include "collection/album/tiles.hpp"

#include "collection/album/collection_controller.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/slots.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

constexpr Color kSelectedForSale = Color::grey(0.5f).withAlpha(0.5f);

CollectionController& album() {
    return *CollectionController::Instance();
}

} // namespace

// Fetches the picture at the first call and keeps it; one that came back empty is asked for again
// at the next call.
const Picture& PhotoTile::FilePass() {
    if (!small_) small_ = resources().photo(photo_.FilePass_S);
    return small_;
}

void PhotoTile::setNew(bool isNew) {
    NewIconFlag = isNew;
    SetPhotoInfo();
}

void PhotoTile::UpdateSelectionState(bool selected) {
    BuyReservation = selected;
    SetPhotoInfo();
}

void PhotoTile::setInSlot(bool inSlot) {
    SetSpaceFlag = inSlot;
    SetPhotoInfo();
}

void PhotoTile::awake() {
    scenes().build(object(), resources().GetResourcePrefab(kTileTemplate));
    face_ = object().get<TileFace>();
    object().get<Button>()->onClick(*this, &PhotoTile::onTouch);
    SetPhotoInfo();
}

void PhotoTile::SetPhotoInfo() {
    if (!face_) return;
    const TileFace::Setup& face = face_->parts;
    face.frame->picture = rarityFrame("Tile", photo_.Rarity);
    face.frame->color = BuyReservation ? kSelectedForSale : Color{};
    face.picture->picture = showsPicture() ? FilePass() : Picture{};
    // The picture takes the frame's tint but stays opaque: grey at alpha 0.5 on the frame becomes
    // the same grey at alpha 1 here.
    face.picture->color = face.frame->color.withAlpha(1);
    face.CollectionNo_Text->setText(photo_.CollectionNo);

    const std::optional<int> count = ItemNum();
    // No count hides the pill, while a count of 0 keeps it and shows "0".
    face.NumText->object().parent()->setActive(count.has_value());
    face.NumText->setText(std::to_string(count.value_or(0)));
    face.NewIcon->setActive(NewIconFlag);
    face.BuyText->setActive(BuyReservation);
    face.slotMark->setActive(SetSpaceFlag);
}

void PhotoTile::OnRarityFrameChange() const {
    CollectionRarityController::Instance()->show(photo_, resources().photo(photo_.FilePass));
}

// An armed slot takes the touch before anything else, so that path returns before the new mark is
// cleared here; a touch in sale mode does clear it.
void Collection_FolderView_AddController::onTouch() {
    PhotoSlots& slots = *PhotoSlots::Instance();
    if (slots.armed()) return slots.OnTouchView1(*this);
    Sound::PlaySE_Avoid();
    setNew(false);
    Collection_BuyPhoto& sale = *Collection_BuyPhoto::Instance();
    if (sale.BuyPhotoFlag()) return sale.GetPhotoButton(*this);
    OnRarityFrameChange();
    album().OnPhoto();
}

bool Collection_IDView_AddController::showsPicture() const {
    return timesDrawn(photo()) > 0 || ItemNum() > 0;
}

std::optional<int> Collection_IDView_AddController::ItemNum() const {
    // An amount below 0 reads as 0, so onTouch can test for exactly 0.
    return std::max(0, album().GetInventoryAmount(photo().IDName));
}

void Collection_IDView_AddController::onTouch() {
    if (ItemNum() == 0) return;
    Sound::PlaySE_Avoid();
    OnRarityFrameChange();
    album().OnPhoto();
}

void CollectionView::refresh(const Photo* drawn) {
    // Compares addresses: a copy of the record would not match, and null marks no tile as new.
    tile_->setNew(&photo() == drawn);
    UpdateView();
}

void CollectionView::UpdateView() {
    const Ref<TileFace> face = object().get<TileFace>();
    if (!face) return;
    const int count = timesDrawn(photo());
    face->parts.drawnText->object().parent()->setActive(count > 0);
    face->parts.drawnText->setText(textOf("Collection/TimesDrawn", std::to_string(count)));
}

void CollectionView::CollectionUpdate(const Photo& drawn) {
    const Ref<CollectionController> album = CollectionController::Instance();
    if (!album) return;
    const auto catalogue = album->Collection();
    const auto view =
        std::ranges::find(catalogue, &drawn, [](const Ref<CollectionView>& each) { return &each->photo(); });
    if (view != catalogue.end()) (*view)->UpdateView();
}

void CollectionView::start() {
    object().get<Button>()->onClick(*this, &CollectionView::OnNewIconPhoto);
    UpdateView();
}

} // namespace morvex
