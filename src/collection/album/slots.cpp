/*
 * Puts folder tiles into the photo slots and keeps each slot's picture, id and effect in the game
 * state. A press on a slot arms it, and the next touch of a tile not yet in a slot fills and
 * disarms it. setImageFlag is the armed slot, pressed_ the last one pressed, and SetPhotoObject
 * the tile in each slot. When the folder page has changed, holdOnly ties the stored ids to its
 * tiles again.
 */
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
    // In sale mode the slot counts as pressed but isn't armed, so a touch on a tile can't fill it.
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
    // Sets the slot's effect to none, so the photo's own effect must follow. The disarming comes
    // last, as SetPhotoEffect passes the armed slot on.
    SetImageChange(*setImageFlag, &tile);
    if (tile.photo().Effect != kPlainPhotoEffect) UpdatePhotoSet(tile.photo());
    disarm();
}

void PhotoSlots::UpdatePhotoSet(const Photo& photo) const {
    // A photo with EventID 0 has its effect at any time. One of event 7 gives none during event 8,
    // though it still lies in the slot.
    if (photo.EventID == 0 || photo.EventID == currentEvent().ID) SetPhotoEffect(photo.Effect);
}

void PhotoSlots::SetPhotoEffect(int effect) const {
    if (effect >= kNoPhotoEffect && effect <= kLastPhotoEffect)
        EventRuleNumChangeController::OnNum(effect, setImageFlag);
}

// Without a tile this empties the slot. If two slots share the current effect, changing one keeps
// it current and changing the other ends it.
void PhotoSlots::SetImageChange(int slot, PhotoTile* tile) {
    GameSystemManager& state = gameState();
    if (const Ref<PhotoTile> old = std::exchange(SetPhotoObject[slot], {})) old->setInSlot(false);
    if (tile) {
        SetPhotoObject[slot] = *tile;
        tile->setInSlot(true);
    }
    state.SetPhotoImage_[slot] = tile ? tile->FilePass() : Picture{};
    state.SetPhotoID_[slot] = tile ? tile->photo().IDName : std::string();
    state.PhotoEffectNum_[slot] = kNoPhotoEffect;
    // A play takes the current effect for present, so it may not outlast the last photo that has it.
    if (std::ranges::count(state.PhotoEffectNum_, state.PhotoEffectNum) == 0) state.PhotoEffectNum = kNoPhotoEffect;
}

void PhotoSlots::ResetImage(int slot) {
    SetImageChange(slot, nullptr);
    gameState().PhotoEffectNum = kNoPhotoEffect;
    disarm();
}

void PhotoSlots::SetImageFlagReset() {
    for (int slot = 0; slot < kPhotoSlots; ++slot) ResetImage(slot);
    Collection_BuyPhoto::Instance()->BuyPanelFadeOut();
    // Comes after the loop, as ResetImage sets the current effect to none. No slot is armed by
    // now, so none is passed on.
    SetPhotoEffect(kPlainPhotoEffect);
}

// Needs the folder page filled first: with no tiles, every slot is emptied.
void PhotoSlots::holdOnly(std::span<const Ref<PhotoTile>> tiles) {
    const auto isFree = [this](const Ref<PhotoTile>& tile) { return std::ranges::count(SetPhotoObject, tile) == 0; };
    for (Ref<PhotoTile>& copy : SetPhotoObject) {
        if (copy && std::ranges::find(tiles, copy) == tiles.end()) copy = {};
    }
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        if (SetPhotoObject[slot] || !holdsPhoto(slot)) continue;
        const std::string& id = gameState().SetPhotoID_[slot];
        // If two slots store the id of a photo held once, the first gets the tile, and the second
        // finds none free and is emptied.
        const auto copy = std::ranges::find_if(
            tiles, [&](const Ref<PhotoTile>& tile) { return tile->photo().IDName == id && isFree(tile); });
        if (copy == tiles.end()) {
            SetImageChange(slot, nullptr);
        } else {
            // Set directly, since SetImageChange would wipe the slot's stored effect.
            SetPhotoObject[slot] = *copy;
        }
    }
    for (const Ref<PhotoTile>& tile : tiles) {
        // Equal means the mark is out of step: set on a free tile, or missing on one in a slot.
        if (tile->isInSlot() == isFree(tile)) tile->setInSlot(!isFree(tile));
    }
    show();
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
    // Read anew at each update, so SetImageChange has nothing to report here.
    object().get<Image>()->picture = gameState().SetPhotoImage_[slot_];
}

} // namespace morvex
