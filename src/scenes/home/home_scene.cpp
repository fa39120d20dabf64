/*
 * Lays out the home scene and joins its parts. The helpers add objects to the canvas and return
 * small structs of references to the buttons and views that others need. layOutHome passes these
 * on: the map to the carousel, the banner's place to the event stage, the stage panel's places to
 * the skill and photo windows. The order of the calls decides both what is drawn in front and what
 * is ready for the next step. The two controllers come after all the windows, and bindButtons then
 * ties the clicks to them.
 */
#include "scenes/home/home_scene.hpp"

#include "backend/coins/coin_views.hpp"
#include "engine/draw/picture.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/common.hpp"
#include "scenes/backend/adverts.hpp"
#include "scenes/collection/collection_layouts.hpp"
#include "scenes/home/life_window.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/shop/shop_layouts.hpp"
#include "screens/home/header.hpp"
#include "screens/home/home_select_controller.hpp"
#include "screens/home/home_system_manager.hpp"

namespace morvex {
namespace {

// References to components that belong to the scene's objects. The struct merely carries them, and
// must not outlive the scene.
struct Header {
    Button& notice;
    Button& rule;
    Button& help;
    Button& option;
    Button& life;
    GameMcoinView& coins;
    GameMoneyView& money;
};

Header addHeader(Object& canvas) {
    Object& header = canvas.child("Header", {.at = {0, 504}, .size = {640, 128}});
    header.add<Box>({.color = kit::kNavy});
    header.add<HomeUIHeaderController>(kit::label(
        header, "PlayerName",
        {.at = {-128, 29}, .size = {344, 44}, .font = 28, .color = kit::kWhite, .align = side::left, .typed = true}));

    float x = 86;
    // Each call takes the next place, so the order of the calls is the order on screen. The four
    // centres are 86, 151, 216 and 281; at a diameter of 60 that leaves gaps of 5 and ends at 311,
    // inside the header's half width of 320.
    const auto round = [&](const char* name, const char* icon) -> Button& {
        return kit::roundButton(header, name,
                                {.icon = icon,
                                 .at = {std::exchange(x, x + 65), 27},
                                 .diameter = 60,
                                 .color = kit::kPaper,
                                 .sound = kSeId_OpenWindow});
    };
    Button& notice = round("NoticeButton", "Icons/news");
    Button& rule = round("RuleButton", "Icons/book");
    Button& help = round("HelpButton", "Icons/help");
    Button& option = round("OptionButton", "Icons/gear");

    // The whole life display lies inside the button, so a tap anywhere on it counts.
    Button& life = kit::tappable(header.child("LifeButton", {.at = {-157, -30}, .size = {306, 60}}));
    addLifeDisplay(life.object());
    Text& coins = kit::counter(header, "Mcoin", {.icon = "Icons/mcoin", .at = {66, -34}, .size = {130, 46}});
    auto& coinView = coins.object().add<GameMcoinView>({.gameMcoin = coins});
    Text& money = kit::counter(header, "Money", {.icon = "Icons/money", .at = {225, -34}, .size = {176, 46}});
    return {notice, rule, help, option, life, coinView, money.object().add<GameMoneyView>(money)};
}

struct Menu {
    Button& shop;
    Button& gacha;
    Button& collection;
    Button& characterGacha;
    Button& ranking;
    Button& mission;
};

Menu addMenu(Object& canvas) {
    Object& menu = canvas.child("Menu", {.at = {0, -433}});
    // Six entries 104 apart run from -260 to 260 and are centred on the menu. A seventh would need
    // a new start and a narrower step.
    float x = -260;
    const auto entry = [&](const char* name, const char* label, const char* icon) -> Button& {
        return kit::button(
            menu, name,
            {.label = label, .icon = icon, .at = {std::exchange(x, x + 104), 0}, .size = {101, 100}, .font = 17});
    };
    Button& shop = entry("ShopButton", "Home/Shop", "Icons/shop");
    Button& gacha = entry("GachaButton", "Home/Gacha", "Icons/camera");
    Button& collection = entry("CollectionButton", "Home/Collection", "Icons/photo");
    Button& characterGacha = entry("CharacterGachaButton", "Home/CharacterGacha", "Icons/gift");
    Button& ranking = entry("RankingButton", "Home/Ranking", "Icons/trophy");
    // The mission entry is made within the braces and takes the last place, as the five others
    // have already moved x on.
    return {shop, gacha, collection, characterGacha, ranking, entry("MissionButton", "Home/Mission", "Icons/mission")};
}

struct SkillRow {
    Button& setSkill;
    Button& skillShop;
};

SkillRow addSkillRow(Object& canvas) {
    // Gets neither label nor icon here; the button is handed on to addSkillWindow.
    Button& setSkill =
        kit::button(canvas, "SetSkillButton", {.at = {114, 63}, .size = {228, 74}, .color = kit::kPaper});
    return {
        setSkill,
        kit::button(canvas, "SkillShopButton",
                    {.label = "Home/SkillShop", .icon = "Icons/bolt", .at = {271, 63}, .size = {74, 74}, .font = 17})};
}

/// What the windows give the scene's two controllers.
struct Windows {
    StagePanel stagePanel;
    OptionWindow options;
    Button& eventStage;
    SkillWindowOpeners skill;
};

/// From the back to the front.
Windows addWindows(Object& canvas, Object& bannerPlace, Button& setSkill, VideoAdController& adverts) {
    // Comes first, so that the stage panel and all the windows open in front of the event stage.
    Button& eventStage = addEventStage(canvas, bannerPlace);
    // Kept for later: the skill window and the slot pictures are put into places on this panel.
    const StagePanel stagePanel = addStagePanel(canvas);
    const LifeZeroPanel lifeZero = addLifeZeroPanel(canvas);
    const OptionWindow options = addOptionWindow(canvas);
    addRuleWindow(canvas);
    // Needs the stage panel for its place, and returns two more openers, which bindButtons ties to
    // the same handlers as the skill row's buttons.
    const SkillWindowOpeners skill = addSkillWindow(canvas, stagePanel.skillPlace, setSkill);
    addSkillShop(canvas);
    addHelpWindow(canvas);
    addSlotPictures(stagePanel.photoPlace);
    addPhotoGacha(canvas);
    addAlbum(canvas);
    addRankingWindow(canvas);
    // Its opener sits in the option window, which therefore has to be built before.
    addTransferWindow(canvas, options.transfer);
    addNoticeBoard(canvas);
    // Takes the panel for zero lives from above and the advert controller that layOutHome made
    // before the windows.
    addLifeWindow(canvas, lifeZero, adverts);
    return {stagePanel, options, eventStage, skill};
}

// Holds references to the caller's locals, so it is good for the one call to bindButtons and
// should not be stored.
struct HomeButtons {
    const Header& header;
    const Menu& menu;
    const SkillRow& skillRow;
    const Windows& windows;
    Button& figure;
};

void bindButtons(const HomeButtons& buttons, HomeSystemManager& manager, HomeSelectController& select) {
    const auto& [header, menu, skillRow, windows, figure] = buttons;
    header.option.onClick(manager, &HomeSystemManager::OnOption);
    header.rule.onClick(manager, &HomeSystemManager::OnRule);
    header.life.onClick(manager, &HomeSystemManager::OnLife);
    skillRow.setSkill.onClick(manager, &HomeSystemManager::OnSetSkill);
    skillRow.skillShop.onClick(manager, &HomeSystemManager::OnSkillShop);
    header.help.onClick(manager, &HomeSystemManager::OnHelp);
    menu.ranking.onClick(manager, &HomeSystemManager::OnRanking);
    header.notice.onClick(manager, &HomeSystemManager::OnNotice);
    menu.gacha.onClick(manager, &HomeSystemManager::OnGacha);
    menu.collection.onClick(manager, &HomeSystemManager::OnCollection);
    // The skill window offers the same two ways as the skill row, so a change of handler has to be
    // made in both places.
    windows.skill.change.onClick(manager, &HomeSystemManager::OnSetSkill);
    windows.skill.buy.onClick(manager, &HomeSystemManager::OnSkillShop);
    windows.eventStage.onClick(manager, [&manager] {
        // OnStageSelect takes no argument, so the shared stage number has to be set before the
        // call. The other way round it would run with the stage chosen last.
        Common::StageID() = Common::kEventStage;
        manager.OnStageSelect();
    });

    // addCarousel has already bound a punch of the figures to this button's click; this is the
    // scene's own answer to the same tap.
    figure.onClick(select, &HomeSelectController::OnMorvexTouch);
    windows.stagePanel.play.onClick(select, &HomeSelectController::OnClickStage_All);
    windows.options.opening.onClick(select, &HomeSelectController::OnOpening);
    windows.options.ending.onClick(select, &HomeSelectController::OnEnding);
    windows.options.toTitle.onClick(select, &HomeSelectController::OnClickTitle);
    menu.shop.onClick(select, &HomeSelectController::OnClickShop);
    menu.mission.onClick(select, &HomeSelectController::OnChangeMissionStart);
    menu.characterGacha.onClick(select, &HomeSelectController::OnChangeGachaStart);
}

} // namespace

void layOutHome(Object& scene) {
    // Home comes between every play and every other scene: decoding its 16 MB of pictures at each visit held up its
    // load for 25 to 30 ms of wall time.
    Picture::keepSceneForNextVisit();
    addSceneSound(scene);
    // Made ahead of the windows, as the life window is given this controller.
    VideoAdController& adverts = addVideoAdvert(scene);
    addDecor(scene);
    // Lies behind the world, while the main canvas lies before it. The drifting stresses thus pass
    // in front of the office and the heroine, but behind the map and the windows.
    Object& room = kit::canvas(scene, "RoomCanvas", -1);
    Object& canvas = kit::canvas(scene, "Canvas");
    // Made as the first child although the carousel fills it much later. Its place at the back is
    // what keeps the name card and the arrows behind the header, the menu and all the windows.
    Object& front = canvas.child("Front");
    const StageMap map = addStageMap(canvas);
    // An empty place that addEventStage fills. Being made here, it stays behind the header and the
    // windows.
    Object& bannerPlace = canvas.child("EventBannerPlace", {.at = {154, 384}, .size = {308, 96}});
    const SkillRow skillRow = addSkillRow(canvas);
    const Header header = addHeader(canvas);
    const Menu menu = addMenu(canvas);
    const Windows windows = addWindows(canvas, bannerPlace, skillRow.setSkill, adverts);
    // Needs both the map and the stage panel's class text, so it cannot move up before the
    // windows.
    Button& figure = addCarousel(room, front, map, windows.stagePanel.jobClass);

    // These come last, so that every window has had its first run by the time of the entry steps.
    auto& manager = scene.child("HomeSystemManager").add<HomeSystemManager>();
    auto& select = scene.child("HomeSelectController").add<HomeSelectController>(windows.stagePanel.play);
    bindButtons({header, menu, skillRow, windows, figure}, manager, select);
    // Without the flag neither the window nor its opener exists. It comes after the controllers
    // because one of the tools is bound to select.
    if (settings().flag("developer")) {
        addDeveloperWindow(canvas, windows.options.body,
                           {.select = select, .money = header.money, .coins = header.coins});
    }
}

} // namespace morvex
