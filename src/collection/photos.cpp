/*
 * Keeps the saved number of draws for each photo, and fills cards and labels with a photo's frames
 * and texts or with the coin balance.
 */
#include "collection/photos.hpp"

#include "backend/coins/coin_views.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/player/user_data.hpp"

#include <fmt/format.h>

namespace morvex {

// Joins both parts into a path: "Tile" and 3 give "Frames/Tile_3".
Picture rarityFrame(std::string_view family, int rarity) {
    return fmt::format("Frames/{}_{}", family, rarity);
}

int timesDrawn(const Photo& photo) {
    const UserPhotoDto* entry = userData().UserPhotoDtoDic().find(photo.ID);
    // A photo without an entry counts as never drawn.
    return entry ? entry->PhotoCount : 0;
}

// Takes the new total, not a step: the caller adds the 1 itself.
void setTimesDrawn(const Photo& photo, int count) {
    userData().UserPhotoDtoDic().set({.PhotoID = photo.ID, .PhotoCount = count});
    userData().SaveUserPhotoDtoList();
}

void PhotoCard::show(const Photo& photo, Picture source) const {
    picture->picture = std::move(source);
    PhotoFrame->picture = rarityFrame("Photo", photo.Rarity);
    FrameRarity->picture = rarityFrame("Badge", photo.Rarity);
    EffectText->setText(photo.EffectName);
}

McoinText::McoinText(Text& label) : label_(label) {}

void McoinText::start() {
    GameMcoinView::Instance()->onRefreshed(*this, [this](int coins) { label_->setText(std::to_string(coins)); });
}

} // namespace morvex
