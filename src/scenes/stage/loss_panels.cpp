// From the spill to the end: the kill camera, the continue offer with its coin shop, and the game over.

#include "backend/adverts/adverts.hpp"
#include "backend/coins/coin_views.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "scenes/backend/adverts.hpp"
#include "scenes/play/field.hpp"
#include "scenes/shop/shop_layouts.hpp"
#include "scenes/stage/pieces.hpp"
#include "screens/shop/shop.hpp"
#include "screens/skills/skill_slots.hpp"
#include "stage/loss/continue.hpp"
#include "stage/loss/dead_zone.hpp"
#include "stage/loss/game_over.hpp"

namespace morvex::stage {
namespace {

using namespace kit;

// Passed to canvas() as the order of the kill canvas alone; the other loss panels hang from the
// play's own canvas and don't use it.
constexpr int kKillOrder = 15;
/// Near the gutter: the camera follows slowly, and must catch the block before that bursts in the bin.
constexpr Vec2 kKillCameraHome{1.4f, -2.2f};
// Replaces the field of view in the style copied from the field camera, so the two cameras can be
// tuned apart.
constexpr float kKillCameraView = 50;

// It plays in real time, over the slow motion.
Object& addKillCanvas(Object& scene) {
    // Built hidden. The canvas goes to KillCameraController together with the normal one, so that
    // the controller can swap them.
    Object& screen = canvas(scene, "KillCanvas", kKillOrder);
    screen.setActive(false);
    Object& lines = picture(screen, "SpeedLines", "Effects/SpeedLines").object();
    // Scaling by -1 on both axes turns the picture by half a turn, so one image serves as two
    // frames of 0.1 s each. The Step easing matters: with a smooth one the scale would pass
    // through zero and the lines would shrink to a point between frames.
    lines.add<Animator>({.realTime = true})
        .state("Flicker")
        .stretch(lines, {{0, {1, 1}}, {0.1f, {-1, -1}, Ease::Step}, {0.2f, {1, 1}, Ease::Step}})
        .loop();
    lines.tint.a = 0.6f;

    // Both bars share this look. At 190 high, the top one stops with its middle at 473 and its
    // inner edge at 473 - 95 = 378, while the bottom one stops at -560 with its edge at -465. The
    // top bar therefore reaches further in, which leaves it showing its full height for the
    // portrait and the call.
    const PanelLook bar{.size = {kScreenSize.x, 190}, .color = kInk, .radius = 0};
    Object& top = panel(screen, "TopBar", bar);
    Object& bottom = panel(screen, "BottomBar", bar);
    label(top, "Call", {.key = "Main/Spill", .at = {70, 0}, .font = 44, .color = kCoral});
    // The picture is 300 high and set 50 below the middle of a window of 190, so it runs from 100
    // down to -200 where the window ends at 95 and -95. Clip cuts the rest, which leaves the upper
    // part of the figure in the bar.
    Object& window = top.child("Portrait", {.at = {-230, 0}, .size = {180, 190}});
    window.add<Clip>();
    addHeroinePicture(window, "surprised", {.at = {0, -50}, .size = {225, 300}});
    screen.add<Animator>({.realTime = true})
        .state("CloseIn")
        .moveY(top, {{0, 670}, {0.3f, 473, Ease::OutCubic}})
        .moveY(bottom, {{0, -670}, {0.3f, -560, Ease::OutCubic}});
    return screen;
}

// The style is a copy of the field camera's, so changing the view and the background here leaves
// the main camera as it was. The second camera sits on an inactive child and its canvas is
// inactive too; the controller gets both pairs of camera and canvas to switch between.
void addKillCamera(const PlayParts& play) {
    CameraStyle style = fieldCameraStyle();
    style.fieldOfView = kKillCameraView;
    style.background = kInk;
    play.controllers.add<DeadZoneController>(play.deadZone);
    play.controllers.add<KillCameraController>(
        {.mainCamera = play.mainCamera,
         .killCamera = play.scene.child("KillCamera", {.at = kKillCameraHome, .active = false}).add<Camera>(style),
         .killCanvas = addKillCanvas(play.scene),
         .normalCanvas = play.canvas,
         .deadZone = play.deadZone});
}

// The listing is 44 shorter than the body and raised by half of that, 22, so its top edge stays
// level with the body's and the whole 44 comes free at the bottom for the hint. Change the two
// numbers together.
void addCoinShop(Object& parent) {
    const WindowFrame frame = window(parent, "ShopWindow", {.title = "Continue/ShopTitle", .height = 860});
    Object& listing = frame.body.child("Listing", {.at = {0, 22}, .size = frame.body.size - Vec2{0, 44}});
    label(frame.body, "Hint", {.key = "Continue/ShopHint", .at = {0, -390}, .font = 22, .color = kNavy});
    // The controller takes the window's parts and the filled shop at once, and has to exist before
    // the close button can be tied to it.
    auto& shop = frame.root.add<ShopWindowController>(frame.parts(), addItemShop(frame.root, listing, kSkillCatalog));
    frame.close.onClick(shop, &Window::OnFadeOut);
}

/// The question before coins are spent, and the pop-up that tells how a payment went.
ContinueWindowController& addPayment(Object& offer, Object& controllers, Text& price, Button& advert) {
    // Both pop-ups are children of the offer, so they go away with it. The price and the advert
    // button belong to the offer itself and are handed in, because the returned controller looks
    // after them as well.
    const Question confirm = question(offer, "ContinueMcoinPop", {.key = "Continue/Confirm", .height = 320});
    const Popup told = popup(offer, "ContinuePop", {.height = 380});
    // Shares its place, 118 below the middle, with the pair of buttons under ShortOfCoins. Only
    // one of the two may show at a time, which is why the controller receives both.
    Button& start =
        button(told.body, "CloseButton", {.label = "Continue/Start", .at = {0, -118}, .size = {300, 84}, .font = 36});
    Object& shortOfCoins = told.body.child("ShortOfCoins", {.at = {0, -118}});
    // The field ShopButton takes the whole ShortOfCoins object, not just the button of that name,
    // so switching it on or off also switches the way back beside it.
    auto& payment = controllers.add<ContinueWindowController>(
        {.price = price,
         .ContinueAdsButton = advert.object(),
         .ContinueMcoinPop = confirm.root,
         .ContinuePop = told.root,
         .ContinuePopText = label(told.body, "Text", {.at = {0, 82}, .size = {490, 120}, .font = 30}),
         .resumeText = label(told.body, "Thanks",
                             {.key = "Continue/Thanks", .at = {0, -18}, .size = {500, 70}, .font = 20, .color = kNavy})
                           .object(),
         .PopOkButton = start.object(),
         .ShopButton = shortOfCoins});

    confirm.yes.onClick(payment, &ContinueWindowController::OnContinueMcoinPop_Yes);
    start.onClick(payment, &ContinueWindowController::OnPopupButton);
    // At 230 wide and 125 either side of the middle, the two buttons leave a gap of 20 between
    // them.
    button(shortOfCoins, "CloseButton", {.label = "Common/Back", .at = {-125, 0}, .size = {230, 76}, .color = kSky})
        .onClick(payment, &ContinueWindowController::closePopup);
    button(shortOfCoins, "ShopButton", {.label = "Continue/Shop", .at = {125, 0}, .size = {230, 76}})
        .onClick(payment, &ContinueWindowController::OnShop);
    return payment;
}

// Coins lead through the question and the payment pop-up, the advert through the video controller,
// and giving up straight to the game over. The ContinueController owns the panel's coming and
// going, and its finish is called only from the end of the fade set up below.
void addContinueOffer(const PlayParts& play) {
    const Popup offer = popup(play.canvas, "ContinuePanel", {.title = "Continue/Title", .height = 700, .width = 570});
    Object& body = offer.body;
    addHeroinePicture(well(body, "Plight", {0, 160}, {516, 280}), "sad", {.at = {-155, 0}, .size = {198, 264}});
    label(body, "Offer", {.key = "Continue/Offer", .at = {92, 200}, .size = {310, 150}, .font = 27});
    label(body, "Held", {.key = "Continue/Held", .at = {10, 70}, .font = 22, .color = kNavy});
    play.controllers.add<GameMcoinView>(
        {.gameMcoin = counter(body, "Mcoin", {.icon = "Icons/mcoin", .at = {126, 70}})});

    Button& coins =
        button(body, "McoinButton", {.label = "Continue/ForCoins", .at = {0, -50}, .size = {516, 96}, .font = 30});
    // Makes room for the price, which sits on the same button face: centred at 180 and 110 wide,
    // it takes the stretch from 125 to 235 of a half width of 258.
    caption(coins).object().position.x -= 60;
    Text& price = counter(face(coins), "Price", {.icon = "Icons/mcoin", .at = {180, 4}, .size = {110, 50}});
    Button& advert = button(body, "ContinueAdsButton",
                            {.label = "Continue/ForAdvert",
                             .icon = "Icons/video",
                             .at = {0, -160},
                             .size = {516, 96},
                             .color = kTeal,
                             .font = 30});
    Button& giveUp = button(body, "GiveUpButton", {.label = "Continue/GiveUp", .at = {0, -274}, .color = kMist});

    auto& controller =
        play.controllers.add<ContinueController>({.continuePanel = offer.root, .deadZone = play.deadZone});
    giveUp.onClick(controller, &ContinueController::GameOver);
    // addPayment runs here, while the click is being tied, and the controller it returns takes the
    // click. The price and the advert button must exist by then.
    coins.onClick(addPayment(offer.root, play.controllers, price, advert),
                  &ContinueWindowController::OnContinueMcoinPop);
    advert.onClick(addVideoAdvert(play.scene), &VideoAdController::OnShowAdContinue);

    // The buttons are dead while the panel fades over the resumed play.
    auto& group = body.add<CanvasGroup>();
    // popup() has already put an Animator on the root, and this line relies on it. The buttons are
    // switched on again at the end of the fade, since the same panel may be shown for a later
    // spill and would otherwise come up dead. The lambdas refer to the component on the body, so
    // it must live as long as this state can play.
    offer.root.get<Animator>()
        ->state("FadeOut")
        .on("IsFadeOut")
        .at(0, group, [&group] { group.interactable = false; })
        .alpha(offer.backPanel, {{0, 1}, {0.2f, 0}})
        .alpha(body, {{0, 1}, {0.2f, 0}})
        .atEnd(group, [&group] { group.interactable = true; })
        .atEnd(controller, &ContinueController::OnContinueAnimationFinish);
    // A child of the canvas and not of the offer, so hiding the offer doesn't take the shop with
    // it.
    addCoinShop(play.canvas);
}

void addGameOverPanel(const PlayParts& play) {
    Object& root = shade(play.canvas, "GameOverPanel", 0.7f);
    root.setActive(false);
    Object& report = addReport(root, {0, 130});
    // The stamp is a child of the report, so it moves along when slam() makes the paper jolt.
    Object& stamp = picture(report, "Stamp", "Stamps/Rejected", {.at = {0, -60}, .size = uniform(360)}).object();
    Object& heroine = addHeroinePicture(root, "sad", {.at = {-190, 0}});
    Object& words =
        label(root, "Words", {.key = "Main/GameOver", .at = {110, 0}, .font = 50, .color = kSky, .outline = 6})
            .object();

    // It stays until the result, or the change of scene, has covered it.
    AnimationState& state = root.add<Animator>().state("GameOver").on("IsPlay").lasts(gameState().EventMode ? 1.7f : 5);
    slam(state, stamp, report, 0.2f);
    // The figure and the words wait for the stamp, which lands at 0.2 s: she rises from 0.3 s and
    // they fade in from 0.4 s. These keys set the heights, so the zero in both placements has no
    // say once the state plays.
    state.moveY(heroine, {{0.3f, -800}, {0.8f, -280, Ease::OutCubic}})
        .moveY(words, {{0.4f, -200}, {1.1f, -300, Ease::OutBounce}})
        .alpha(words, {{0.4f, 0}, {0.6f, 1}})
        .onExit(play.controllers.add<GameOverController>(root), &GameOverController::AnimationComplete);
}

} // namespace

// All three parts hang on play.deadZone or the same canvas: the dead zone is given to its own
// controller, to the kill camera and to the continue offer, so it must be in place before this
// call.
void addLossPanels(const PlayParts& play) {
    addKillCamera(play);
    addContinueOffer(play);
    addGameOverPanel(play);
}

} // namespace morvex::stage
