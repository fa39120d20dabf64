#pragma once

#include "engine/core/component.hpp"
#include "engine/draw/picture.hpp"
#include "foundation/master/item_records.hpp"

namespace morvex {

class Image;
class Text;

using Photo = PhotoMasterRecord;

/// The service's catalog of photos. An item's id is the photo's `IDName`, and its uses are the copies held.
inline constexpr const char* kPhotoCatalog = "MorvexPhoto";
/// The row of the photo table that is no real photo.
inline constexpr int kPlaceholderPhoto = 0;

/// Rarities count from 1: B, N, R, SR, SSR.
inline constexpr int kRarities = 5;
inline constexpr int kRaritySR = 4;
inline constexpr int kRaritySSR = 5;

/// One of a family of pictures that has a member for each rarity: "Photo", "Tile", "Badge" or "Card".
Picture rarityFrame(std::string_view family, int rarity);

/// The copies ever drawn; a sale doesn't lower it.
int timesDrawn(const Photo& photo);
/// Marks the player's photo data modified.
void setTimesDrawn(const Photo& photo, int count);

/// A photo in the frame of its rarity, with its badge and what it does.
struct PhotoCard {
    Ref<Image> picture;
    Ref<Image> PhotoFrame;
    Ref<Image> FrameRarity;
    Ref<Text> EffectText;

    void show(const Photo& photo, Picture source) const;
};

/// Repeats the scene's coin count in a window that covers the header. It belongs on an object that stays active.
class McoinText : public Component {
public:
    explicit McoinText(Text& label);

private:
    void start() override;

    Ref<Text> label_;
};

} // namespace morvex
