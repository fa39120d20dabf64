/*
 * Builds the opening comic and the ending as trees of objects. Each of the two layout functions
 * makes its pictures, texts and buttons first, gathers them in a setup for the scene's controller,
 * and connects the buttons once that controller exists. The pages and overlays of the comic stand
 * in the world before a camera, while its caption, tap hint and buttons lie on a canvas; the
 * ending is all canvas.
 */
#include "scenes/story/story_scenes.hpp"

#include "engine/draw/sprite.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "scenes/kit/kit.hpp"
#include "story/ending_controller.hpp"
#include "story/opening_controller.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

/// The middle of the panel on the last page that the overlays cover.
constexpr Vec2 kOverlayPlace{0, -74};

// The button is returned unconnected because each scene skips through a different controller.
Button& addSkipButton(Object& canvas) {
    return kit::button(canvas, "SkipButton",
                       {.label = "Story/Skip", .at = {238, 526}, .size = {140, 62}, .font = 22, .sound = std::nullopt});
}

/// In the comic a world unit is a pixel of the reference layout, however fine the picture.
ComicPlayer::Setup addComic(Object& scene) {
    ComicPlayer::Setup comic{.cam = scene.child("Main Camera").add<Camera>({.background = kit::kPaper})};
    for (int page = 1; Ref<Object> & slot : comic.OpeningImage) {
        slot = scene.child(fmt::format("OpeningImage_{}", page), {.size = kScreenSize});
        slot->add<Sprite>({.picture = fmt::format("Story/Page_{}", page++)});
    }
    // The overlays are children of the last page, so the pages must exist before this loop runs,
    // and kOverlayPlace is measured from that page.
    for (int overlay = 1; Ref<Object> & slot : comic.HoleAna) {
        slot = comic.OpeningImage.back()->child(fmt::format("HoleAna_{}", overlay), {.at = kOverlayPlace});
        slot->add<Sprite>({.picture = fmt::format("Story/Overlay_{}", overlay++), .pixelsPerUnit = 1});
    }
    return comic;
}

Text& addCaption(Object& canvas) {
    kit::panel(canvas, "CaptionBar", {.at = {0, -452}, .size = {660, 244}, .color = kit::kNavy, .radius = 0});
    Object& box = kit::panel(canvas, "Caption", {.at = {0, -412}, .size = {616, 140}});
    return kit::label(box, "PageKomaText", {.size = {576, 128}, .font = 28, .align = side::left, .rich = true});
}

Object& addTapHint(Object& canvas) {
    Object& hint = canvas.child("TapFlash", {.at = {222, -328}});
    kit::tag(hint, "Words", {.key = "Opening/Tap", .size = {168, 48}, .color = kit::kCoral, .font = 24});
    kit::picture(hint, "Arrow", "Icons/arrow_down", {.at = {58, 0}, .size = {30, 30}});
    return hint;
}

// The row starts at page 2. Page 2 sits at 2 * 76 - 426 = -274 and page 3 at -198, so buttons 68
// wide leave gaps of 8. Page 7 ends at 140, short of the skip button, which begins at 168; an
// eighth would run into it. The handler copies the page number, as the loop goes on changing its
// own.
void addPageJumps(Object& canvas, ComicPlayer& player) {
    for (int page = 2; page <= ComicPlayer::kPages; ++page) {
        kit::button(
            canvas, fmt::format("Page{}Button", page),
            {.text = fmt::format("P{}", page), .at = {page * 76.f - 426, 526}, .size = {68, 62}, .color = kit::kSky})
            .onClick(player, [&player, page] { player.OndebugPage(page); });
    }
}

/// The roll rises through a window below the stage.
Text& addStaffRoll(Object& canvas) {
    // The text hangs from its top edge and grows downwards, so more staff lines do not move its
    // start. A line takes 26 * 1.5 = 39 units, which ties the font size and line height to the
    // scroll speed of the ending.
    Object& window = canvas.child("EndingRoll", {.at = {0, -268}, .size = {640, 440}});
    window.add<Clip>();
    return window.child("EndingText", {.at = {0, -20}, .size = {620, 0}, .pivot = side::top})
        .add<Text>({.size = 26, .color = kit::kPaper, .grow = true, .lineHeight = 1.5f});
}

} // namespace

void layOutOpening(Object& scene) {
    addSceneSound(scene);
    ComicPlayer::Setup comic = addComic(scene);
    // Slow enough for a panel to stay in view while its lines are spoken.
    comic.MoveSpeed = 0.2f;
    Object& canvas = kit::canvas(scene, "UICanvas");
    // The tap area fills the screen, so it is made before the caption and the skip button, which
    // then lie over it.
    auto& tap = canvas.child("TapButton", {.size = kScreenSize}).add<Button>();
    comic.PageKomaText = addCaption(canvas);

    ComicPlayer& player = scene.child("OpeningController").add<OpeningController2>(comic, addTapHint(canvas));
    tap.onClick(player, &ComicPlayer::OnNextPageKoma);
    addSkipButton(canvas).onClick(player, &ComicPlayer::OnSkipButton);
    if (settings().flag("developer")) addPageJumps(canvas, player);
}

void layOutEnding(Object& scene) {
    addSceneSound(scene);
    Object& canvas = kit::canvas(scene, "UICanvas");
    kit::picture(canvas, "Stage", "Story/Finale");
    // The three layers share one place and start without a picture. Braces evaluate their entries
    // in order, so the order of the entries in the setup below is also the order in which the
    // canvas receives these children.
    const auto layer = [&](const char* name) -> Image& {
        return kit::picture(canvas, name, {}, {.at = {0, 192}, .size = {300, 400}});
    };

    // A rank takes four seconds, in which the roll rises by the four lines that it has for each.
    auto& ending = scene.child("EndingController")
                       .add<EndingController>({
                           .EndingText = addStaffRoll(canvas),
                           .EndingScrollSpeed = 0.78f,
                           .EndImage = {layer("EndImage_1"), layer("EndImage_2"), layer("EndImage_3")},
                           .TitleLogo = kit::picture(canvas, "TitleLogo", "Title/Logo", {.at = {0, 240}}),
                           .ImageChangeSpeed = 0.02f,
                       });
    addSkipButton(canvas).onClick(ending, &EndingController::OnSkipButton);
}

} // namespace morvex
