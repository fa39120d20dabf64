/*
 * Registers the launch and title scenes and the template of the flying blocks, and lays out both
 * scenes. The title is put together from helpers that build one part each and hand back references
 * to what others need. These go into the setups of Login and TitleController, and only then are
 * the buttons and signals connected, since a handler needs its controller to exist. On leaving,
 * the title controller sets off the animations of the heroine and the menu by trigger name.
 */
#include "scenes/title/title_scenes.hpp"

#include "backend/account/login.hpp"
#include "backend/account/name_change_controller.hpp"
#include "backend/coins/coin_views.hpp"
#include "engine/animation/animator.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/common.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/decor/effects.hpp"
#include "scenes/catalog.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/title/splash_controller.hpp"
#include "screens/title/title_controller.hpp"

namespace morvex {
namespace {

void layOutSplash(Object& scene) {
    addSceneSound(scene);
    Object& canvas = kit::canvas(scene, "Canvas");
    kit::backdrop(canvas, "Backdrop", kit::kPaper);
    // Both logos take the same place, so they are meant to be seen one at a time, with
    // SplashController holding the two objects.
    const auto logo = [&](const char* name, const char* picture) -> Object& {
        return kit::picture(canvas, name, picture, {.at = {0, 30}}).object();
    };
    scene.child("SplashController")
        .add<SplashController>({.ServiceLogo = logo("ServiceLogo", "Logos/Service"),
                                .PlayCompanyLogo = logo("PlayCompanyLogo", "Logos/Maker")});
}

// Holds references only: the objects belong to the scene, and a Menu may go out of scope while
// they live on.
struct Menu {
    Object& root;
    Button& start;
    Button& opening;
};

// The menu starts inactive and its root goes to TitleController. Everything that should appear and
// leave with the menu has to be a child of this root, as the fade and the switching off act on it.
Menu addMenu(Object& canvas) {
    Object& menu = canvas.child("Menu", {.active = false});
    // A radius of half the height gives fully round ends: 50 for a height of 100 here, 34 for 68
    // on the opening button. Change the two together.
    Button& start = kit::button(menu, "StartButton",
                                {.label = "Title/Start",
                                 .icon = "Icons/sparkles",
                                 .at = {0, -372},
                                 .size = {420, 100},
                                 .color = kit::kCoral,
                                 .font = 42,
                                 .radius = 50,
                                 .sound = std::nullopt});
    Button& opening = kit::button(menu, "OpeningButton",
                                  {.label = "Title/Opening",
                                   .icon = "Icons/movie",
                                   .at = {0, -470},
                                   .size = {280, 68},
                                   .font = 24,
                                   .radius = 34,
                                   .sound = std::nullopt});

    // Only the face is tinted, so the pulse of the start button leaves the rest of the menu alone.
    Object& face = kit::face(start);
    auto& animator = menu.add<Animator>();
    animator.state("Appear").alpha(menu, {{0, 0}, {0.3f, 1}}).then("Beckon");
    // The tint dims to 0.88 at 0.45 s and is white again at 0.9 s. First and last key are equal,
    // so the loop has no visible seam.
    animator.state("Beckon").loop().tint(
        face, {{0, kit::kWhite}, {0.45f, Color::grey(0.88f), Ease::InOutSine}, {0.9f, kit::kWhite, Ease::InOutSine}});
    // Full opacity is held until 0.15 s and gone by 0.4 s. The menu is switched off at that same
    // moment, not earlier, or the fade would be cut short.
    animator.state("Leave").on("Leave").alpha(menu, {{0.15f, 1}, {0.4f, 0}}).active(menu, {{0, true}, {0.4f, false}});
    return {menu, start, opening};
}

/// Answers with the label of the account's id.
Text& addFooter(Object& canvas) {
    Object& footer = canvas.child("Footer", {.at = {0, -546}, .size = {640, 44}});
    footer.add<Box>({.color = kit::kNavy});
    // The look is taken by value and its size, font and colour are overwritten, so a caller's
    // values for these three have no effect. Callers choose the words, the place and the
    // alignment.
    const auto label = [](Object& parent, const char* name, kit::LabelLook look) -> Text& {
        look.size = {200, 36};
        look.font = 20;
        look.color = kit::kPaper;
        return kit::label(parent, name, look);
    };
    label(footer, "Version",
          {.text = textOf("Title/ Version", Common::ANDROID_VERSION), .at = {204, 0}, .align = side::right});
    // The caption and the id share a parent of their own so that both can be hidden together
    // without the version beside them; layOutTitle reaches it as the parent of the returned text.
    Object& badge = footer.child("Badge");
    label(badge, "Caption", {.key = "Title/UserId", .at = {-204, 0}, .align = side::left});
    return label(badge, "UserIdText", {.at = {-112, 0}, .align = side::left});
}

struct InfoPanel {
    Object& root;
    Text& message;
    Button& store;
};

/// It stands where the menu would, and has no way out but the store.
InfoPanel addInfoPanel(Object& canvas) {
    // With the root at -314 the sheet covers -424 to -204, and the store button, 160 below the
    // root, is centred at -474. That is the ground of the start and opening buttons, so menu and
    // panel should not be shown together.
    Object& root = canvas.child("InfoPanel", {.at = {0, -314}, .active = false});
    Object& sheet = kit::panel(root, "Panel", {.size = {600, 220}, .radius = 28, .lip = 6});
    kit::tag(sheet, "Title", {.key = "Title/Info", .at = {0, 110}, .size = {300, 56}, .color = kit::kCoral});
    kit::picture(sheet, "Icon", "Icons/megaphone", {.at = {-228, -4}, .size = {92, 92}});
    return {root, kit::label(sheet, "Text", {.at = {52, -4}, .size = {450, 140}, .font = 26}),
            kit::button(root, "StoreButton",
                        {.label = "Title/Store", .icon = "Icons/shop", .at = {0, -160}, .size = {320, 76}})};
}

struct NameEntry {
    Object& root;
    InputField& field;
    Button& ok;
    Button& close;
};

NameEntry addNameEntry(Object& canvas) {
    const auto [root, body, backPanel] =
        kit::popup(canvas, "NamePanel", {.title = "Nickname/Title", .height = 600, .width = 580, .color = kit::kTeal});
    Object& card = kit::well(body, "Card", {0, 148}, {520, 200});
    kit::picture(card, "Heroine", "Images/Character/Middle/Chara_1", {.at = {-162, -4}, .size = {192, 192}});
    kit::label(card, "Greeting", {.key = "Nickname/Greeting", .at = {92, 0}, .size = {310, 170}, .font = 25});
    kit::label(body, "Rule",
               {.key = "Nickname/Rule", .at = {0, -106}, .size = {520, 70}, .font = 21, .color = kit::kNavy});
    return {
        root,
        kit::inputField(body, "NameField", {.placeholder = "Nickname/Placeholder", .at = {0, -16}, .size = {520, 80}}),
        kit::button(body, "NameOkButton", {.label = "Nickname/Ok", .at = {120, -218}, .size = {210, 76}}),
        kit::button(body, "CloseButton",
                    {.label = "Common/Back",
                     .at = {-120, -218},
                     .size = {210, 76},
                     .color = kit::kSky,
                     .sound = kSeId_CloseWindow})};
}

ResultPanel& addResponse(Object& canvas) {
    // This notice does not close by itself. Its root carries a ResultPanel, which Login receives
    // as its response object.
    const kit::Notice response = kit::notice(canvas, "NamePopPanel", {.height = 460, .closesItself = false});
    // The message is moved down to make room for the heroine: it now reaches from -94 to -34, and
    // her picture ends at -28. A taller message or picture needs new places for both.
    response.message.object().position.y = -64;
    response.message.object().size.y = 60;
    kit::picture(response.body, "Heroine", "Images/Character/Mood/Chara_1_joy", {.at = {0, 92}, .size = {180, 240}});
    return response.root.add<ResultPanel>();
}

// Login receives the entry panel, the response and the object to hide as references, so they are
// built along with its setup. The handlers follow, since they need the finished Login.
Login& addLogin(Object& scene, Object& canvas, Object& shownOnceNamed) {
    const NameEntry entry = addNameEntry(canvas);
    auto& login = scene.child("Login").add<Login>({.inputNameObject = entry.root,
                                                   .inputNameField = entry.field,
                                                   .responseObject = addResponse(canvas),
                                                   .hideObjects = {shownOnceNamed}});
    // The button and the submit of the field lead to the same method, so a name goes the same way
    // however it is entered.
    entry.ok.onClick(login, &Login::SetName);
    entry.field.onSubmit(login, &Login::SetName);
    entry.close.onClick(login, &Login::OnResponse);
    return login;
}

// The button is made before the controller, whose setup refers to it, and is connected afterwards.
// Closing goes through the controller's OnFadeOut, so it takes part in the closing too.
NameChangeController& addNameChangeDialog(Object& canvas) {
    auto window = kit::window(canvas, "NameChangeDialog", {.title = "Nickname/Change", .height = 320});
    Button& ok = kit::button(window.body, "OkButton", {.label = "Nickname/Ok", .at = {0, -80}});
    auto& dialog = window.root.add<NameChangeController>(
        {.window = window.parts(),
         ._nameTextField =
             kit::inputField(window.body, "Field", {.placeholder = "Nickname/Placeholder", .at = {0, 40}}),
         ._okButton = ok});
    ok.onClick(dialog, &NameChangeController::UpdateName);
    window.close.onClick(dialog, &NameChangeController::OnFadeOut);
    return dialog;
}

void addDeveloperButtons(Object& canvas, Object& menu, TitleController& title) {
    float y = 190;
    // The height is lowered before each button is placed, so the first stands at 122 and the next
    // at 54, -14, -82 and -150. The order of the calls below is thus the order on screen, and a
    // step of 68 leaves 6 between buttons 62 high.
    const auto click = [&](const std::string& name) -> Signal<>& {
        y -= 68;
        return kit::button(menu, name + "Button",
                           {.text = name, .at = {-256, y}, .size = {112, 62}, .color = kit::kSky, .font = 18})
            .onClick;
    };
    click("Ending")(title, &TitleController::OnEnding);
    click("Story")(title, &TitleController::OnClick_Story);
    click("Endless")(title, &TitleController::OnClick_Endress);
    click("Splash")(title, &TitleController::OnTestSplash);
    // The dialog is built here, so it exists only when the developer flag is set. It hangs on the
    // canvas and not on the menu, which would take it along when it fades.
    click("Rename")(addNameChangeDialog(canvas), &NameChangeController::OnFadeIn);
}

void layOutTitle(Object& scene) {
    addSceneSound(scene);
    Animator& heroine = addTitleStage(scene);
    Object& canvas = kit::canvas(scene, "Canvas");
    const Menu menu = addMenu(canvas);
    const InfoPanel info = addInfoPanel(canvas);
    Text& userId = addFooter(canvas);
    // The parent of the id text is the badge, not the whole footer, so the version stays visible
    // while Login hides the id.
    Login& login = addLogin(scene, canvas, *userId.object().parent());
    Object& nameError =
        kit::notice(canvas, "NamePopPanelError", {.title = "Nickname/Pop/Title", .key = "Nickname/Pop/Failure"}).root;

    auto& title = scene.child("TitleController")
                      .add<TitleController>({.login = login,
                                             .menu = menu.root,
                                             .UserIdText = userId,
                                             .namePopPanelError = nameError,
                                             .infoPanel = info.root,
                                             .infoPanelText = info.message,
                                             .infoPanelButton = info.store.object()});
    menu.start.onClick(title, &TitleController::OnHome);
    menu.opening.onClick(title, &TitleController::OnOpening);
    info.store.onClick(title, &TitleController::OnWebButton);
    // Login reports a name error by signal and needs no knowledge of the title controller, which
    // is created after it.
    login.onNameError(title, &TitleController::OnClick_NameError);
    // The trigger has to match the name in addCheeringHeroine. The lambda refers to the animator
    // itself, which lives in the scene, so it stays valid after this function returns.
    title.onLeaving(heroine, [&heroine] { heroine.setTrigger("Cheer"); });
    // The capture binds to the root object and not to the local Menu, which is gone by the time
    // the signal fires.
    title.onLeaving(menu.root, [&root = menu.root] { root.get<Animator>()->setTrigger("Leave"); });
    if (settings().flag("developer")) addDeveloperButtons(canvas, menu.root, title);
}

} // namespace

// Nothing is laid out here: the layout functions are only handed over, to be run when a scene or a
// block is wanted.
void defineTitle() {
    scenes().defineScene(kLaunchScene, layOutSplash);
    scenes().defineScene("Title_v3", layOutTitle);
    scenes().defineTemplate(PrefabsManager::TitleBlock, buildTitleBlock);
}

} // namespace morvex
