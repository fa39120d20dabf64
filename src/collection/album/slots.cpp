#include "collection/album/slots.hpp"

#include "backend/events/event_data.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/tiles.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "puzzle/photo_effects.hpp"

namespace morvex {
namespace {

bool holdsPhoto(int slot) {
    return gameState().SetPhotoImage_[slot] || gameState().PhotoEffectNum_[slot] != kNoPhotoEffect;
}

// The table finds no key 0; to the player, none and the plain effect are the same.
const std::string& effectName(int slot) {
    return masterRecord<PhotoEffectNameRecord>(std::max(gameState().PhotoEffectNum_[slot], kPlainPhotoEffect)).name;
}

} // namespace

void PhotoSlots::OnCheckButton(int slot) {
    if (!Collection_BuyPhoto::Instance()->BuyPhotoFlag()) setImageFlag = slot;
    pressed_ = slot;
    show();
}

void PhotoSlots::disarm() {
    setImageFlag.reset();
    pressed_.reset();
    show();
}

void PhotoSlots::OnTouchView1(PhotoTile& tile) {
    if (!setImageFlag) return;
    if (std::ranges::count(SetPhotoObject, Ref<PhotoTile>(tile)) > 0) return Sound::PlaySE_CloseWindow();
    Sound::PlaySE_Skill_Set();
    SetImageChange(*setImageFlag, tile.FilePass());
    SetPhotoObject[*setImageFlag] = tile;
    tile.setInSlot(true);
    if (tile.photo().Effect != kPlainPhotoEffect) UpdatePhotoSet(tile.photo());
    disarm();
}

void PhotoSlots::UpdatePhotoSet(const Photo& photo) const {
    if (photo.EventID == 0 || photo.EventID == currentEvent().ID) SetPhotoEffect(photo.Effect);
}

void PhotoSlots::SetPhotoEffect(int effect) const {
    if (effect >= kNoPhotoEffect && effect <= kLastPhotoEffect)
        EventRuleNumChangeController::OnNum(effect, setImageFlag);
}

void PhotoSlots::SetImageChange(int slot, Picture picture) {
    GameSystemManager& state = gameState();
    if (const Ref<PhotoTile> old = std::exchange(SetPhotoObject[slot], {})) old->setInSlot(false);
    state.SetPhotoImage_[slot] = std::move(picture);
    state.PhotoEffectNum_[slot] = kNoPhotoEffect;
    // A play takes the current effect for present, so it may not outlast the last photo that has it.
    if (std::ranges::count(state.PhotoEffectNum_, state.PhotoEffectNum) == 0) state.PhotoEffectNum = kNoPhotoEffect;
}

void PhotoSlots::ResetImage(int slot) {
    SetImageChange(slot, {});
    gameState().PhotoEffectNum = kNoPhotoEffect;
    disarm();
}

void PhotoSlots::SetImageFlagReset() {
    for (int slot = 0; slot < kPhotoSlots; ++slot) ResetImage(slot);
    Collection_BuyPhoto::Instance()->BuyPanelFadeOut();
    SetPhotoEffect(kPlainPhotoEffect);
}

void PhotoSlots::show() {
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        const SlotParts& parts = parts_.slots[slot];
        parts.SetBandImage->setActive(holdsPhoto(slot));
        parts.effectText->setText(effectName(slot));
        parts.SetSecondButton->setActive(holdsPhoto(slot) && pressed_ == slot);
        parts.armedMark->setActive(setImageFlag == slot);
    }
    parts_.idleHeading->setActive(!setImageFlag);
    parts_.armedHeading->setActive(setImageFlag.has_value());
}

void SlotPicture::update() {
    object().get<Image>()->picture = gameState().SetPhotoImage_[slot_];
}

} // namespace morvex
