/*
 * Registers the album's tile template and the scenes around it, and builds the small pieces their
 * layouts share. The add functions hang their objects under the parent they are given and, where
 * the caller has more to wire or animate, hand back the part it needs. Behaviour comes from
 * components such as FolderNumText or TouchBlocker, which are attached while the piece is being
 * built.
 */
#include "scenes/collection/pieces.hpp"

#include "collection/album/folder.hpp"
#include "collection/album/tiles.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/files/settings.hpp"
#include "scenes/collection/collection_layouts.hpp"

namespace morvex {

// The developer flag is read once, during this call, so changing it later neither adds nor removes
// TestScene2.
void defineCollection() {
    scenes().defineTemplate(kTileTemplate, layOutTile);
    scenes().defineScene("Gacha", layOutGacha);
    if (settings().flag("developer")) scenes().defineScene("TestScene2", layOutTestScene2);
}

PhotoCard addPhotoCard(Object& holder, Text& effectText) {
    // The photo reaches from (-180, -240) to (180, 240), so a badge centred on (-150, 236)
    // straddles its top left corner. A change of the photo's size has to move the badge as well.
    return {.picture = kit::picture(holder, "Photo", {}, {.size = {360, 480}}),
            .PhotoFrame = kit::picture(holder, "Frame", {}),
            .FrameRarity = kit::picture(holder, "Badge", {}, {.at = {-150, 236}}),
            .EffectText = effectText};
}

void addCoinCounter(Object& owner, Object& parent, Vec2 at) {
    owner.add<McoinText>(kit::counter(parent, "Coins", {.icon = "Icons/mcoin", .at = at}));
}

void addFolderCount(Object& parent, Vec2 at) {
    kit::tag(parent, "FolderCount", {.at = at, .size = {220, 46}, .color = kit::kPaper, .font = 22})
        .object()
        .add<FolderNumText>();
}

Text& addCoinRow(Object& parent, std::string name, const std::string& key, float y) {
    // The row spans -230 to 230. The label takes -210 to 60, which leaves the right end to the
    // counter centred on 145.
    Object& row = kit::well(parent, std::move(name), {0, y}, {460, 62});
    kit::label(row, "Label", {.key = key, .at = {-75, 0}, .size = {270, 0}, .align = side::left});
    return kit::counter(row, "Coins", {.icon = "Icons/mcoin", .at = {145, 0}});
}

Button& addWayOut(const kit::Popup& popup, const std::string& label, Vec2 at) {
    Button& close =
        kit::button(popup.body, "CloseButton",
                    {.label = label, .at = at, .size = {210, 76}, .color = kit::kSky, .sound = kSeId_CloseWindow});
    // The root itself is captured, because `popup` refers to the caller's struct, which may be
    // gone by the time of a click. The root is hidden and not destroyed, so the pop-up can be
    // shown again.
    close.onClick(popup.root, [&root = popup.root] { root.setActive(false); });
    return close;
}

Object& addWallpaper(Object& parent, std::string name, Color color) {
    Object& paper = kit::backdrop(parent, std::move(name), color);
    paper.add<ScrollingTexture>({.picture = "Decor/Pattern", .tile = {128, 128}, .color = kit::kWhite.withAlpha(0.5f)});
    return paper.add<TouchBlocker>().object();
}

Object& addWhiteout(Object& parent) {
    Object& flash = kit::backdrop(parent, "Flash", kit::kWhite);
    // Just the alpha is cleared. The tint keeps its white, so a fade has to move nothing but the
    // alpha.
    flash.tint.a = 0;
    return flash;
}

void addConfettiBurst(Object& parent, int count) {
    parent.child("Confetti")
        .add<Particles>({.picture = "Effects/Confetti",
                         .colors = {kit::kCoral, kit::kSun, kit::kTeal, kit::kSky, kit::kWhite},
                         .burst = count,
                         .life = {1.6f, 2.8f},
                         .speed = {500, 1500},
                         .size = {26, 46},
                         .spin = {-400, 400},
                         .gravity = {0, -520},
                         .drag = 2.6f});
}

// Rarities count from 1: rarity 4 reads index 3, 0xffd54a. A rarity of 0 or one above kRarities
// makes at() throw std::out_of_range.
Color gloryColor(int rarity) {
    constexpr std::array<Color, kRarities> kColors{Color::hex(0xe3c19c), Color::hex(0x8fe3aa), Color::hex(0x7cc4ff),
                                                   Color::hex(0xffd54a), Color::hex(0xff9ad5)};
    return kColors.at(rarity - 1);
}

} // namespace morvex
