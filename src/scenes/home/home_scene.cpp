#include "scenes/home/home_scene.hpp"

#include "backend/coins/coin_views.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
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

void addHeader(Object& canvas) {
    Object& header = canvas.child("Header", {.at = {0, 504}, .size = {640, 128}});
    header.add<Box>({.color = kit::kNavy});
    header.add<HomeUIHeaderController>(kit::label(
        header, "PlayerName",
        {.at = {-128, 29}, .size = {344, 44}, .font = 28, .color = kit::kWhite, .align = side::left, .typed = true}));

    float x = 86;
    for (const auto& [name, icon] : {std::pair{"NoticeButton", "Icons/news"},
                                     {"RuleButton", "Icons/book"},
                                     {"HelpButton", "Icons/help"},
                                     {"OptionButton", "Icons/gear"}}) {
        kit::roundButton(
            header, name,
            {.icon = icon, .at = {x, 27}, .diameter = 60, .color = kit::kPaper, .sound = kSeId_OpenWindow});
        x += 65;
    }

    addLifeDisplay(kit::tappable(header.child("LifeButton", {.at = {-157, -30}, .size = {306, 60}})).object());
    Text& coins = kit::counter(header, "Mcoin", {.icon = "Icons/mcoin", .at = {66, -34}, .size = {130, 46}});
    coins.object().add<GameMcoinView>({.gameMcoin = coins});
    Text& money = kit::counter(header, "Money", {.icon = "Icons/money", .at = {225, -34}, .size = {176, 46}});
    money.object().add<GameMoneyView>(money);
}

void addMenu(Object& canvas) {
    struct Entry {
        const char* name;
        const char* label;
        const char* icon;
    };
    Object& menu = canvas.child("Menu", {.at = {0, -433}});
    float x = -260;
    for (const Entry& entry : {Entry{"ShopButton", "Home/Shop", "Icons/shop"},
                               {"GachaButton", "Home/Gacha", "Icons/camera"},
                               {"CollectionButton", "Home/Collection", "Icons/photo"},
                               {"CharacterGachaButton", "Home/CharacterGacha", "Icons/gift"},
                               {"RankingButton", "Home/Ranking", "Icons/trophy"},
                               {"MissionButton", "Home/Mission", "Icons/mission"}}) {
        kit::button(menu, entry.name,
                    {.label = entry.label, .icon = entry.icon, .at = {x, 0}, .size = {101, 100}, .font = 17});
        x += 104;
    }
}

void addSkillRow(Object& canvas) {
    kit::button(canvas, "SetSkillButton", {.at = {114, 63}, .size = {228, 74}, .color = kit::kPaper});
    kit::button(canvas, "SkillShopButton",
                {.label = "Home/SkillShop", .icon = "Icons/bolt", .at = {271, 63}, .size = {74, 74}, .font = 17});
}

/// From the back to the front. Gives the stage panel, which the others fill.
StagePanel addWindows(Object& canvas) {
    addEventStage(canvas);
    const StagePanel stagePanel = addStagePanel(canvas);
    addLifeZeroPanel(canvas);
    addOptionWindow(canvas);
    addRuleWindow(canvas);
    addSkillWindow(canvas, stagePanel.skillPlace);
    addSkillShop(canvas);
    addHelpWindow(canvas);
    addSlotPictures(stagePanel.photoPlace);
    addPhotoGacha(canvas);
    addAlbum(canvas);
    addRankingWindow(canvas);
    addTransferWindow(canvas);
    addNoticeBoard(canvas);
    addLifeWindow(canvas);
    return stagePanel;
}

void bindButtons(Object& canvas, const StagePanel& stagePanel, HomeSystemManager& manager,
                 HomeSelectController& select) {
    const auto click = [&](std::string_view path) -> Signal<>& { return canvas.find(path)->get<Button>()->onClick; };

    click("Header/OptionButton")(manager, &HomeSystemManager::OnOption);
    click("Header/RuleButton")(manager, &HomeSystemManager::OnRule);
    click("Header/LifeButton")(manager, &HomeSystemManager::OnLife);
    click("SetSkillButton")(manager, &HomeSystemManager::OnSetSkill);
    click("SkillShopButton")(manager, &HomeSystemManager::OnSkillShop);
    click("Header/HelpButton")(manager, &HomeSystemManager::OnHelp);
    click("Menu/RankingButton")(manager, &HomeSystemManager::OnRanking);
    click("Header/NoticeButton")(manager, &HomeSystemManager::OnNotice);
    click("Menu/GachaButton")(manager, &HomeSystemManager::OnGacha);
    click("Menu/CollectionButton")(manager, &HomeSystemManager::OnCollection);

    click("Front/MorvexButton")(select, &HomeSelectController::OnMorvexTouch);
    stagePanel.play.onClick(select, &HomeSelectController::OnClickStage_All);
    click("OptionPanel/Panel/OpeningButton")(select, &HomeSelectController::OnOpening);
    click("OptionPanel/Panel/EndingButton")(select, &HomeSelectController::OnEnding);
    click("OptionPanel/Panel/ToTitleButton")(select, &HomeSelectController::OnClickTitle);
    click("Menu/ShopButton")(select, &HomeSelectController::OnClickShop);
    click("Menu/MissionButton")(select, &HomeSelectController::OnChangeMissionStart);
    click("Menu/CharacterGachaButton")(select, &HomeSelectController::OnChangeGachaStart);
}

} // namespace

void layOutHome(Object& scene) {
    addSceneSound(scene);
    addVideoAdvert(scene);
    addDecor(scene);
    Object& room = kit::canvas(scene, "RoomCanvas", -1);
    Object& canvas = kit::canvas(scene, "Canvas");
    Object& front = canvas.child("Front");
    const StageMap map = addStageMap(canvas);
    canvas.child("EventBannerPlace", {.at = {154, 384}, .size = {308, 96}});
    addSkillRow(canvas);
    addHeader(canvas);
    addMenu(canvas);
    const StagePanel stagePanel = addWindows(canvas);
    addCarousel(room, front, map, stagePanel.jobClass);

    // These come last, so that every window has had its first run by the time of the entry steps.
    auto& manager = scene.child("HomeSystemManager").add<HomeSystemManager>();
    auto& select = scene.child("HomeSelectController").add<HomeSelectController>(stagePanel.play);
    bindButtons(canvas, stagePanel, manager, select);
    if (settings().flag("developer")) addDeveloperWindow(canvas, select);
}

} // namespace morvex
