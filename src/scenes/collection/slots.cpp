/*
 * Builds the row of photo slots in the folder view and a second, plain row that shows the same
 * slots elsewhere. The objects come first, then the PhotoSlots component that is given their
 * parts, and last the click handlers, which need that component. Both rows use the same mount,
 * whose SlotPicture is told the slot's index. Indices count from 0 while object names count from
 * 1.
 */
#include "collection/album/slots.hpp"

#include "engine/animation/animator.hpp"
#include "scenes/collection/collection_layouts.hpp"
#include "scenes/collection/pieces.hpp"

namespace morvex {
namespace {

// The slot with index kPhotoSlots / 2 lands on 0 and its neighbours one pitch to either side: at a
// pitch of 114 they sit at -114 and 114. The halving is in integers, so the row is centred for an
// odd number of slots; an even number would shift it half a pitch to the left.
float slotX(int slot, float pitch) {
    return pitch * static_cast<float>(slot - kPhotoSlots / 2);
}

/// An empty mount with a sign, which the slot's picture covers.
Object& addMount(Object& parent, std::string name, int slot, Vec2 at, const char* sign) {
    Object& mount = kit::panel(parent, std::move(name), {.at = at, .size = {83, 108}, .radius = 8});
    // The sign is made before the photo so that the photo lies over it.
    kit::picture(mount, "Sign", sign, {.size = {42, 42}}).color.a = 0.55f;
    kit::picture(mount, "Photo", {}, {.size = {75, 100}}).object().add<SlotPicture>(slot);
    return mount;
}

// What addSlot leaves for later: `parts` goes into the setup of PhotoSlots, while the two buttons
// wait here until that component exists and can take their clicks.
struct SlotLayout {
    PhotoSlots::SlotParts parts;
    Button& choose;
    Button& remove;
};

SlotLayout addSlot(Object& space, int slot) {
    Object& place = space.child("Slot" + std::to_string(slot + 1), {.at = {slotX(slot, 114), 0}});
    // At 99 by 124 the glow shows 8 units around the 83 by 108 mount, which is made after it and
    // covers the rest.
    Object& glow = kit::panel(place, "Armed", {.size = {99, 124}, .color = kit::kCoral, .radius = 14, .outline = 0});
    // One round takes 0.8 seconds. It begins and ends at full alpha, so the loop has no visible
    // jump.
    glow.add<Animator>().state("Pulse").loop().alpha(glow, {{0, 1}, {0.4f, 0.45f}, {0.8f, 1}});
    Button& choose = kit::tappable(addMount(place, "SlotButton", slot, {}, "Icons/plus"));

    kit::label(place, "Vacant", {.key = "Collection/Slot/Vacant", .at = {0, -88}, .font = 17, .color = kit::kNavy});
    // The band takes the same spot as the "Vacant" label and comes after it, so a visible band
    // lies over that label.
    Object& band =
        kit::panel(place, "Band", {.at = {0, -88}, .size = {110, 52}, .color = kit::kNavy, .radius = 10, .outline = 0});
    Text& effect = kit::label(band, "Text", {.size = {108, 0}, .font = 17, .color = kit::kWhite});

    Button& remove = kit::button(place, "RemoveButton",
                                 {.label = "Collection/Slot/Remove",
                                  .at = {0, -86},
                                  .size = {110, 60},
                                  .color = kit::kCoral,
                                  .font = 20,
                                  .radius = 12});
    return {{.SetBandImage = band, .effectText = effect, .SetSecondButton = remove.object(), .armedMark = glow},
            choose,
            remove};
}

} // namespace

PhotoSlots& addSlots(Object& owner, Object& folderView) {
    Object& space = kit::well(folderView, "SetSpace", {0, 242}, {586, 244});
    Object& idle =
        kit::label(space, "Heading", {.key = "Collection/Slot/About", .at = {0, 90}, .size = {560, 0}, .font = 22})
            .object();
    Object& armed = space.child("ArmedHeading", {.at = {0, 91}});
    kit::label(armed, "Text", {.key = "Collection/Slot/Choose", .at = {-70, 0}, .size = {420, 0}, .font = 22});
    Button& cancel =
        kit::button(armed, "DisarmButton",
                    {.label = "Collection/Cancel", .at = {218, 0}, .size = {124, 60}, .color = kit::kSky, .font = 20});

    // Both headings share one place at the top of the well. PhotoSlots receives the two objects,
    // since they belong to its idle and its armed state.
    PhotoSlots::Setup parts{.idleHeading = idle, .armedHeading = armed};
    std::vector<SlotLayout> layouts;
    // The parts are copied out at once, so it does no harm when the vector later moves its
    // elements. The layouts themselves stay for the wiring below.
    for (int slot = 0; slot < kPhotoSlots; ++slot) parts.slots[slot] = layouts.emplace_back(addSlot(space, slot)).parts;
    auto& slots = owner.add<PhotoSlots>(parts);
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        // The slot's index is captured by value, as the loop variable changes and then ends. The
        // component is captured by reference and is also the first argument of onClick.
        layouts[slot].choose.onClick(slots, [&slots, slot] { slots.OnCheckButton(slot); });
        layouts[slot].remove.onClick(slots, [&slots, slot] { slots.ResetImage(slot); });
    }
    cancel.onClick(slots, &PhotoSlots::disarm);
    return slots;
}

// A row for display: these mounts get no buttons, glow or band. The narrower pitch of 104 still
// leaves 21 units between mounts 83 wide.
void addSlotPictures(Object& place) {
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        addMount(place, "SetImageStage_" + std::to_string(slot + 1), slot, {slotX(slot, 104), 0}, "Icons/photo");
    }
}

} // namespace morvex
