/*
 * Builds what covers a change of scene: a FadeController with a colour wipe and a black cover,
 * both hidden at first, and the loading screen with its bobbing picture, a random tip and a
 * pulsing text. Each controller is added last, once the parts it is given exist.
 */
#include "scenes/transitions.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/input_system.hpp"
#include "engine/ui/screen_wipe.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "scenes/kit/kit.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

// The tips are numbered from 1, and a text is needed for each key up to this count. The draw
// leaves out its upper bound, hence the + 1 below, which gives 1 to 6.
constexpr int kTips = 6;

Object& hiddenCanvas(Object& parent, std::string name) {
    Object& canvas = kit::canvas(parent, std::move(name), kit::kFadeOrder);
    canvas.setActive(false);
    return canvas;
}

/// The heroine winds up at a stress that bobs just out of her reach.
Image& addStandOff(Object& canvas) {
    Object& card = kit::panel(canvas, "Card", {.at = {0, 150}, .size = {540, 380}, .radius = 28, .lip = 6});
    kit::tag(card, "Heading", {.key = "Load/Heading", .at = {0, 190}, .size = {300, 56}, .color = kit::kCoral});
    kit::well(card, "Floor", {0, -132}, {480, 44});
    kit::picture(card, "Heroine", "Images/Character/Field/Chara_1_windup", {.at = {105, -15}});

    Image& indicator = card.child("Indicator", {.at = {-125, -40}, .size = uniform(180)}).add<Image>();
    // It rises 80 units in 0.35 s and returns the same way, so one bob takes 0.7 s.
    tween::moveTo(indicator.object(), {-125, 40}, {.time = 0.35f, .ease = Ease::OutQuad, .pingPong = true});
    return indicator;
}

void addTip(Object& canvas) {
    Object& tip = kit::panel(canvas, "Tip", {.at = {0, -190}, .size = {540, 170}, .radius = 28, .lip = 6});
    kit::tag(tip, "Heading", {.key = "Load/TipHeading", .at = {0, 85}, .size = {300, 56}});
    kit::label(tip, "Text",
               {.key = fmt::format("Load/Tip_{}", randomInt(1, kTips + 1)), .at = {0, -10}, .size = {500, 100}});
}

} // namespace

void addFade(Object& scene) {
    Object& root = scene.child("FadeController");
    auto& wipe = hiddenCanvas(root, "WipeCanvas").add<ScreenWipe>({.colors = {kit::kSun, kit::kCoral, kit::kNavy}});
    Object& black = hiddenCanvas(root, "BlackCanvas");
    // The blocker sits on the black cover, so it counts only while that canvas is active.
    kit::backdrop(black, "FadeObject", Color::grey(0)).add<TouchBlocker>();
    root.add<FadeController>({.wipe = wipe, .blackCanvas = black});
}

void layOutLoad(Object& scene) {
    Object& canvas = kit::canvas(scene, "Canvas");
    kit::backdrop(canvas, "Backdrop", kit::kNavy);
    canvas.child("Pattern", {.size = kScreenSize})
        .add<ScrollingTexture>({.picture = "Decor/Pattern", .tile = uniform(128)});
    Image& indicator = addStandOff(canvas);
    addTip(canvas);
    Text& loading = kit::label(
        canvas, "Loading", {.key = "Load/Loading", .at = {0, -370}, .font = 34, .color = kit::kWhite, .outline = 4});
    // The text falls to 0.4 and not to 0, so it stays readable at its faintest.
    tween::fadeTo(loading.object(), 0.4f, {.time = 0.7f, .ease = Ease::InOutSine, .pingPong = true});

    scene.child("LoadController").add<LoadController>(indicator);
}

} // namespace morvex
