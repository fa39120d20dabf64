/*
 * Builds windows, pop-ups and their two kinds of message box, all as a shade with a sheet over it.
 * A window keeps its root active and hides shade and sheet, which its animator fades in and out on
 * triggers. A pop-up hides its whole root instead and plays its one state on being activated.
 * Notices and questions add a message and a row of answers to a pop-up.
 */
#include "scenes/kit/kit.hpp"

#include "engine/animation/animator.hpp"

namespace morvex::kit {
namespace {

constexpr float kAnswerRow = 72;

/// In the middle of what the banner leaves of the screen.
Object& sheet(Object& root, Vec2 size) {
    // The middle lies at 80 / 2 - 10 = 30 above that of the screen.
    Object& body = panel(root, "Panel", {.at = {0, kBannerHeight / 2 - 10}, .size = size, .radius = 28, .lip = 6});
    body.add<TouchBlocker>();
    return body;
}

Text& heading(Object& body, const std::string& title, Color color) {
    // Centred on the sheet's top edge, so half of its 60 pixels stands above the sheet.
    return tag(body, "Title",
               {.key = title, .at = {0, body.size.y / 2}, .size = {360, 60}, .color = color, .font = 28});
}

AnimationState& springUp(AnimationState& state, Object& back, Object& body) {
    return state.alpha(back, {{0, 0}, {0.12f, 1}})
        .alpha(body, {{0, 0}, {0.08f, 1}})
        .scale(body, {{0, 0.88f}, {0.2f, 1, Ease::OutBack}});
}

Text& message(const Popup& popup, const PopupLook& look) {
    // Space kept free above and below the text. With a title and a height of 380 it leaves 380 -
    // 48 - 124 = 208, with the middle at 38.
    const float top = look.title.empty() ? 28 : 48;
    const float bottom = kAnswerRow + 52;
    return label(popup.body, "Text",
                 {.key = look.key,
                  .text = look.text,
                  .at = {0, (bottom - top) / 2},
                  .size = {look.width - 60, look.height - top - bottom},
                  .font = 26});
}

Button& answer(const Popup& popup, std::string name, ButtonLook look) {
    // Puts the button's middle 72 above the sheet's lower edge. Only x is the caller's choice; y
    // and the width are overwritten.
    look.at.y = kAnswerRow - popup.body.size.y / 2;
    look.size.x = 210;
    return button(popup.body, std::move(name), look);
}

Button& wayOut(const Popup& popup, const PopupLook& look, std::string label, float x) {
    Button& close = answer(popup, "CloseButton",
                           {.label = std::move(label), .at = {x, 0}, .color = kSky, .sound = kSeId_CloseWindow});
    // Captures the root object itself, not the Popup, which is a local of the caller and gone by
    // the time of a click. If closesItself is false, the caller must bind the button.
    if (look.closesItself) close.onClick(popup.root, [&root = popup.root] { root.setActive(false); });
    return close;
}

} // namespace

WindowFrame window(Object& canvas, std::string name, const WindowLook& look) {
    Object& root = canvas.child(std::move(name), {.size = kScreenSize});
    Object& back = shade(root, "BackPanel");
    Object& body = sheet(root, {look.width, look.height});
    back.setActive(false);
    body.setActive(false);
    Text& title = heading(body, look.title, look.color);
    Button& close = roundButton(
        body, "CloseButton",
        {.icon = "Icons/close", .at = body.size / 2 - Vec2{26, 4}, .color = kCoral, .sound = kSeId_CloseWindow});

    auto& animator = root.add<Animator>({.realTime = true});
    springUp(animator.state("FadeIn").on("IsFadeIn"), back, body);
    animator.state("FadeOut")
        .on("IsFadeOut")
        .alpha(back, {{0, 1}, {0.1f, 0}})
        .alpha(body, {{0, 1}, {0.1f, 0, Ease::InQuad}})
        .scale(body, {{0, 1}, {0.1f, 0.92f}});
    return {root, body, close, title, {._anm = animator, ._backPanel = back, .panel = body}};
}

Popup popup(Object& parent, std::string name, const PopupLook& look) {
    Object& root = parent.child(std::move(name), {.size = kScreenSize, .active = false});
    Object& back = shade(root, "BackPanel");
    Object& body = sheet(root, {look.width, look.height});
    if (!look.title.empty()) heading(body, look.title, look.color);
    // Unlike a window's states this one waits for no trigger.
    springUp(root.add<Animator>({.realTime = true}).state("Appear"), back, body);
    return {root, body, back};
}

Notice notice(Object& parent, std::string name, const PopupLook& look) {
    const Popup frame = popup(parent, std::move(name), look);
    return {frame, message(frame, look), wayOut(frame, look, "Common/Close", 0)};
}

Question question(Object& parent, std::string name, const PopupLook& look) {
    const Popup frame = popup(parent, std::move(name), look);
    // At 120 and -120, buttons 210 wide leave 30 between them. Yes gets no handler here, so the
    // caller must bind it and hide the pop-up.
    return {frame, message(frame, look), answer(frame, "YesButton", {.label = "Common/Yes", .at = {120, 0}}),
            wayOut(frame, look, "Common/No", -120)};
}

} // namespace morvex::kit
