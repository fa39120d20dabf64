#pragma once

#include "collection/photos.hpp"
#include "scenes/kit/kit.hpp"

// What the layouts of the album and of the two gachas share.
namespace morvex {

class PhotoSlots;

/// A photo of 360 by 480 in its frame, with the badge on its corner. `effectText` is the caller's to place.
PhotoCard addPhotoCard(Object& holder, Text& effectText);

/// The player's coins on a pill. `owner` stays active while the pill's window is closed.
void addCoinCounter(Object& owner, Object& parent, Vec2 at);
void addFolderCount(Object& parent, Vec2 at);
/// A row that names a sum of coins; gives the label of the sum.
Text& addCoinRow(Object& parent, std::string name, const std::string& key, float y);

/// A pop-up's button that hides it.
Button& addWayOut(const kit::Popup& popup, const std::string& label, Vec2 at);

/// A wallpaper of office things over the whole screen, which takes the touches.
Object& addWallpaper(Object& parent, std::string name, Color color);
/// White over the whole screen, for an animation to fade; it starts unseen.
Object& addWhiteout(Object& parent);
/// Confetti that bursts out each time it is shown.
void addConfettiBurst(Object& parent, int count);

/// The colour of the light behind a photo or a character.
Color gloryColor(int rarity);

// The parts of the album and the scenes, each in its own file.
PhotoSlots& addSlots(Object& owner, Object& folderView);
void layOutTile(Object& tile);
void layOutGacha(Object& scene);
void addArchiveTester(Object& owner, Button& opener);
void layOutTestScene2(Object& scene);

} // namespace morvex
