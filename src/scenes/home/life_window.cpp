/*
 * Builds the places that show lives: the white display, the developer's strip, the panel for
 * having none left, and the window that refills them. Rows of hearts come from one helper, which
 * puts a separate Stamina component on each row. The zero panel has to be built before the life
 * window, because the window's controller takes the panel's root and answers its recover button.
 * Clicks then reach that controller, except for the advert offer, which goes to the advert
 * controller.
 */
#include "scenes/home/life_window.hpp"

#include "backend/adverts/adverts.hpp"
#include "backend/stamina/life_window_controller.hpp"
#include "backend/stamina/stamina.hpp"
#include "scenes/kit/kit.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

/// Five hearts in a row around `at`, each full one over an empty one.
Stamina& addHearts(Object& parent, Vec2 at, float size, Text& countdown) {
    // The row is an object of its own, so the Stamina added at the end sits on the row and not on
    // `parent`.
    Object& row = parent.child("Stamina", {.at = at});
    Stamina::Setup parts{.staminaText = countdown};
    // `index++` yields the old value for the position and leaves the new one for the name, so
    // places count from 0 and names from 1. With size 80 the x values are -160, -80, 0, 80 and
    // 160, centred on the row, and the first heart is "Heart1". The fixed 2 centres a row of five;
    // another number of hearts needs another offset.
    for (int index = 0; Ref<Object> & heart : parts.staminaImages) {
        const Placement place{.at = {static_cast<float>(index++ - 2) * size, 0}, .size = uniform(size)};
        kit::picture(row, "Empty", "Icons/heart_empty", place);
        heart = kit::picture(row, fmt::format("Heart{}", index), "Icons/heart", place).object();
    }
    // `parts` is moved away here, so its references must be complete by this point.
    return row.add<Stamina>(std::move(parts));
}

// The caption and the countdown share the upper line, with the hearts below them. The well is 60
// narrower than the body, which leaves 30 on either side. The Stamina is not handed back, since
// the callers have nothing to connect to it.
void addStatus(Object& body, Vec2 at) {
    Object& well = kit::well(body, "Status", at, {body.size.x - 60, 160});
    kit::label(well, "Caption", {.key = "Life/Next", .at = {-62, -46}, .color = kit::kNavy});
    addHearts(well, {0, 28}, 80, kit::label(well, "Countdown", {.at = {104, -44}, .font = 34}));
}

// What differs between the two ways to refill; the size and the inner layout are fixed in
// addOffer().
struct Offer {
    const char* name;
    const char* icon;
    const char* words;
    Color color;
    float y;
};

/// A way to fill the lives, with what it costs on a pill.
std::pair<Button&, Text&> addOffer(Object& body, const Offer& offer, const char* costKey) {
    // Both results are references into the scene, so the pair can be unpacked or dropped freely.
    // The coin offer keeps the cost text for the controller to use as its price, while the advert
    // offer takes just the button.
    Button& button = kit::button(body, offer.name, {.at = {0, offer.y}, .size = {540, 112}, .color = offer.color});
    Object& face = kit::face(button);
    kit::picture(face, "Icon", offer.icon, {.at = {-214, 3}, .size = {76, 76}});
    kit::label(face, "Words", {.key = offer.words, .at = {-14, 3}, .size = {290, 84}, .font = 28, .align = side::left});
    return {button, kit::tag(face, "Cost", {.key = costKey, .at = {196, 3}, .size = {112, 54}, .color = kit::kNavy})};
}

} // namespace

Stamina& addLifeDisplay(Object& area) {
    // The hearts span 5 × 42 = 210 around -46, so from -151 to 59, just inside the left edge of a
    // 306 wide area at -153. The countdown is centred in what remains on the right.
    return addHearts(area, {-46, 0}, 42, kit::label(area, "Countdown", {.at = {108, 0}, .color = kit::kWhite}));
}

Stamina& addLifeTools(Object& canvas) {
    Object& tools = canvas.child("LifeTools", {.at = {0, -436}});
    Object& pill = kit::panel(tools, "Lives", {.at = {-222, 0}, .size = {180, 76}});
    // This Stamina also receives the clicks of the two buttons below, so it must exist before they
    // are connected.
    Stamina& lives = addHearts(pill, {0, 14}, 30, kit::label(pill, "Countdown", {.at = {0, -18}, .font = 20}));
    kit::button(tools, "DecreaseButton", {.text = "-1", .at = {174, 0}, .size = {84, 76}})
        .onClick(lives, &Stamina::OnDecrease);
    kit::button(tools, "RefillButton", {.icon = "Icons/heart", .at = {268, 0}, .size = {84, 76}})
        .onClick(lives, &Stamina::OnGetLifeShop);
    return lives;
}

// The recover button gets no handler here. addLifeWindow() connects it, because the controller
// that answers it does not exist yet.
LifeZeroPanel addLifeZeroPanel(Object& canvas) {
    const auto [root, body, backPanel] =
        kit::popup(canvas, "LifeZeroPanel", {.title = "Life/Zero/Title", .height = 620});
    kit::picture(body, "Heroine", "Images/Character/Mood/Chara_1_sad", {.at = {-150, 140}, .size = {186, 248}});
    kit::label(body, "Text", {.key = "Life/Zero/Text", .at = {92, 140}, .size = {300, 220}, .font = 25});
    addStatus(body, {0, -76});
    Button& recover = kit::button(body, "RecoverButton",
                                  {.label = "Life/Zero/Recover",
                                   .icon = "Icons/heart",
                                   .at = {0, -230},
                                   .size = {380, 88},
                                   .font = 28,
                                   .sound = kSeId_OpenWindow});
    return {root, recover};
}

// `zeroPanel` must come from addLifeZeroPanel(). The controller built here receives its root, and
// its button is connected at the end.
void addLifeWindow(Object& canvas, const LifeZeroPanel& zeroPanel, VideoAdController& adverts) {
    auto window = kit::window(canvas, "LifePanel", {.title = "Life/Title", .height = 620, .color = kit::kCoral});
    addStatus(window.body, {0, 176});
    const auto [coins, price] = addOffer(window.body, {"McoinButton", "Icons/mcoin", "Life/Coin", kit::kSun, 14}, "");
    Button& advert =
        addOffer(window.body, {"AdsButton", "Icons/video", "Life/Advert", kit::kSky, -114}, "Life/Free").first;
    kit::label(window.body, "BalanceLabel", {.key = "Life/Balance", .at = {-82, -236}});
    Text& balance = kit::counter(window.body, "Balance", {.icon = "Icons/mcoin", .at = {90, -236}});
    // The question and the result are built under the window's root, so they belong to the window
    // and not to the canvas.
    const auto question = kit::question(window.root, "LifeMcoinPop", {.title = "Life/Title"});
    // With `closesItself` off, the close button is left to OnPopupButton, which is connected below
    // and lets the controller handle the end of the message.
    const auto result = kit::notice(window.root, "LifePop", {.title = "Life/Title", .closesItself = false});

    // The controller lives on the window's root and receives references to parts built above, so
    // it comes after them and before the click handlers that name it.
    auto& life = window.root.add<LifeWindowController>({.window = window.parts(),
                                                        .LifeZeroPanel = zeroPanel.root,
                                                        .McoinText = balance,
                                                        .price = price,
                                                        .LIfeAdsButton = advert.object(),
                                                        .LifeMcoinPop = question.root,
                                                        .question = question.message,
                                                        .LifePop = result.root,
                                                        .LifePopText = result.message,
                                                        .PopOkButton = result.close.object()});
    zeroPanel.recover.onClick(life, &LifeWindowController::OnLifeZeropanel);
    window.close.onClick(life, &LifeWindowController::OnFadeOut);
    coins.onClick(life, &LifeWindowController::OnLifeMcoinPop);
    // The one click here that bypasses `life`: showing an advert is the business of the advert
    // controller passed in by the caller.
    advert.onClick(adverts, &VideoAdController::OnShowAdLife);
    question.yes.onClick(life, &LifeWindowController::OnLifeMcoinPop_Yes);
    result.close.onClick(life, &LifeWindowController::OnPopupButton);
}

} // namespace morvex
