#include "collection/album/tiles.hpp"

#include "collection/album/collection_controller.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/slots.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/state/resources.hpp"

namespace morvex {
namespace {

constexpr Color kSelectedForSale = Color::grey(0.5f).withAlpha(0.5f);

CollectionController& album() {
    return *CollectionController::Instance();
}

} // namespace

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
    face.picture->color = face.frame->color.withAlpha(1);
    face.CollectionNo_Text->setText(photo_.CollectionNo);

    const std::optional<int> count = ItemNum();
    face.NumText->object().parent()->setActive(count.has_value());
    face.NumText->setText(std::to_string(count.value_or(0)));
    face.NewIcon->setActive(NewIconFlag);
    face.BuyText->setActive(BuyReservation);
    face.slotMark->setActive(SetSpaceFlag);
}

void PhotoTile::OnRarityFrameChange(std::string_view filePass) const {
    CollectionRarityController::Instance()->show(photo_, resources().photo(filePass));
}

void Collection_FolderView_AddController::onTouch() {
    PhotoSlots& slots = *PhotoSlots::Instance();
    if (slots.armed()) return slots.OnTouchView1(*this);
    Sound::PlaySE_Avoid();
    setNew(false);
    Collection_BuyPhoto& sale = *Collection_BuyPhoto::Instance();
    if (sale.BuyPhotoFlag()) return sale.GetPhotoButton(*this);
    OnRarityFrameChange(photo().FilePass);
    album().OnPhoto();
}

bool Collection_IDView_AddController::showsPicture() const {
    return timesDrawn(photo()) > 0 || ItemNum() > 0;
}

std::optional<int> Collection_IDView_AddController::ItemNum() const {
    return std::max(0, album().GetInventoryAmount(photo().IDName));
}

void Collection_IDView_AddController::onTouch() {
    if (ItemNum() == 0) return;
    Sound::PlaySE_Avoid();
    OnRarityFrameChange(photo().FilePass);
    album().OnPhoto();
}

void Collection_FolderView::start() {
    if (photo().ID == kPlaceholderPhoto) object().setActive(false);
}

void Collection_FolderView::onTouch() {
    setNew(false);
    OnRarityFrameChange(photo().FilePass);
}

std::optional<int> CollectionView::ItemNum() const {
    if (photo().ID == kPlaceholderPhoto) return {};
    return timesDrawn(photo());
}

void CollectionView::onTouch() {
    setNew(false);
    OnRarityFrameChange(photo().FilePass_S);
    if (ItemNum() > 0) album().OnPhoto();
}

// Only the tiles of the B and the R page start out marked as new.
Collection_RareView::Collection_RareView(const Photo& photo, int pageRarity)
    : CollectionView(photo, pageRarity == 1 || pageRarity == 3), pageRarity_(pageRarity) {}

void Collection_RareView::start() {
    if (photo().Rarity != pageRarity_) object().setActive(false);
}

void Collection_RareView::onTouch() {
    setNew(false);
    OnRarityFrameChange(photo().FilePass_S);
    if (pageRarity_ != kRaritySSR) PhotoSlots::Instance()->OnTouchView_ID(*this);
}

} // namespace morvex
