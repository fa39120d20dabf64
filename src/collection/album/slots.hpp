#pragma once

#include "collection/photos.hpp"
#include "foundation/state/game_system_manager.hpp"

#include <optional>
#include <span>

namespace morvex {

class PhotoTile;

/// The five slots whose photos change the rules of event stages. The player arms one and then touches a tile. Their
/// photos, pictures and effects live in the global state and last for the run. A slot holds one of the copies that the
/// player has, each copy a tile of the folder, and no copy lies in two slots. Slots count from 0.
class PhotoSlots : public BaseSingletonEventControllerComponent<PhotoSlots> {
public:
    struct SlotParts {
        /// Says what the slot's photo does.
        Ref<Object> SetBandImage;
        Ref<Text> effectText;
        /// Takes the photo out.
        Ref<Object> SetSecondButton;
        Ref<Object> armedMark;
    };
    struct Setup {
        std::array<SlotParts, kPhotoSlots> slots;
        /// What stands over the slots while none is armed, and while one is.
        Ref<Object> idleHeading;
        Ref<Object> armedHeading;
    };
    explicit PhotoSlots(Setup parts) : parts_(std::move(parts)) {}

    std::optional<int> armed() const { return setImageFlag; }
    /// A slot's button: arms it, unless photos are being sold, and offers to take its photo out.
    void OnCheckButton(int slot);
    void disarm();

    /// Fills the armed slot with a copy from the folder, unless that lies in a slot already. Without an armed slot it
    /// does nothing.
    void OnTouchView1(PhotoTile& tile);

    void ResetImage(int slot);
    void SetImageFlagReset();
    /// Gives each slot's photo a copy among the folder's `tiles`, in the order of the slots, and empties a slot for
    /// whose photo no copy is left: one sold, or one that lies in an earlier slot.
    void holdOnly(std::span<const Ref<PhotoTile>> tiles);

private:
    void start() override { show(); }
    /// Passes the photo's effect on, for the armed slot if there is one. A photo of another event has none.
    void UpdatePhotoSet(const Photo& photo) const;
    void SetPhotoEffect(int effect) const;
    /// Puts the copy into the slot, or none, in place of the old photo and of all that it did.
    void SetImageChange(int slot, PhotoTile* tile);
    void show();

    Setup parts_;
    std::optional<int> setImageFlag;
    /// The slot whose second button is offered.
    std::optional<int> pressed_;
    std::array<Ref<PhotoTile>, kPhotoSlots> SetPhotoObject;
};

/// Keeps the image on its object at the picture of one slot: in the album, and beside the event stage.
class SlotPicture : public Component {
public:
    explicit SlotPicture(int slot) : slot_(slot) {}

private:
    void update() override;

    int slot_;
};

} // namespace morvex
