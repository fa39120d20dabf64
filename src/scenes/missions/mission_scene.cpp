/*
 * Lays out the mission scene: office picture, greeting, header, scrolling list and reward pop-up,
 * with a template for the list's rows. The scene's MissionSystemManager takes the way home, while
 * the MissionListController receives the list's content object and the pop-up's close button. Each
 * row has its own MissionNodeController, bound to the row's texts, gauge and receive button.
 * defineMissions only registers the two layout functions under their names.
 */
#include "scenes/missions/mission_scene.hpp"

#include "engine/animation/animator.hpp"
#include "foundation/common.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/header.hpp"
#include "screens/missions/mission_screen.hpp"

namespace morvex {
namespace {

// Pairs up around the slash: a right-aligned text 160 wide at -92 ends at -12, and a left-aligned
// one at 92 starts at 12, so both numbers stay beside the slash however long they are.
Text& figure(Object& gauge, std::string name, float x, Vec2 align) {
    return kit::label(gauge, std::move(name),
                      {.at = {x, 0}, .size = {160, 0}, .font = 20, .color = kit::kWhite, .outline = 2, .align = align});
}

void layOutRow(Object& row) {
    constexpr float kGoalX = -82;
    constexpr Vec2 kRewardAt{202, 2};
    // Sets the size on the row itself, since a list without columns takes each row's height as it
    // is.
    row.size = {592, 140};
    Object& card = kit::panel(row, "Card", {.size = row.size, .lip = 4});

    Graphic& gauge = kit::gauge(card, "Progress", {.at = {kGoalX, -33}, .size = {384, 34}});
    // kit::gauge returns the fill, so its parent is the track. The figures go on the track, after
    // the fill, and so lie over it and don't depend on how full it is.
    Object& track = *gauge.object().parent();
    figure(track, "Slash", 0, side::centre).setText("/");

    // The reward, the receive button and the finished mark share one spot. None is switched off
    // here; the controller gets all three to choose from.
    Object& reward = kit::well(card, "Reward", kRewardAt, {152, 104});
    kit::label(reward, "Label", {.key = "Mission/Reward", .at = {0, 33}, .font = 17, .color = kit::kNavy});
    Button& receive = kit::button(
        card, "ReceiveButton",
        {.label = "Mission/Receive", .at = kRewardAt, .size = {152, 92}, .color = kit::kCoral, .sound = {}});
    Object& finished = card.child("Finished", {.at = kRewardAt});
    kit::picture(finished, "Crown", "Icons/crown", {.at = {0, 22}, .size = {64, 64}});
    kit::tag(finished, "Label", {.key = "Mission/Finished", .at = {0, -30}, .size = {152, 40}, .font = 20});

    auto& node = row.add<MissionNodeController>({
        .missionName =
            kit::label(card, "Name",
                       {.at = {kGoalX, 45}, .size = {380, 30}, .font = 19, .color = kit::kNavy, .align = side::left}),
        ._description = kit::label(card, "Description", {.at = {kGoalX, 11}, .size = {380, 38}, .align = side::left}),
        ._activeValue = figure(track, "ActiveValue", -92, side::right),
        ._maxValue = figure(track, "MaxValue", 92, side::left),
        .gauge = gauge,
        ._givingItem = kit::label(reward, "Item", {.at = {0, -30}, .size = {148, 0}, .font = 18}),
        .amount = kit::label(reward, "Amount", {.at = {0, 2}, .size = {148, 0}, .font = 30}),
        ._givingItemLabel = reward,
        ._givingButton = receive.object(),
        ._givingFinishButton = finished,
    });
    receive.onClick(node, &MissionNodeController::OnReceive);
}

void addHeader(Object& canvas, MissionSystemManager& manager) {
    Object& header = canvas.child("Header", {.at = {0, 516}, .size = {640, 104}});
    header.add<Box>({.color = kit::kNavy});
    // The button is silent by itself because OnButtonSound is bound to it; the second pair of
    // brackets adds another handler to the same click.
    kit::button(header, "HomeButton",
                {.label = "Common/Back", .at = {-244, 0}, .size = {128, 68}, .color = kit::kSky, .sound = {}})
        .onClick(manager, &MissionListController::OnButtonSound)(manager, &MissionSystemManager::OnBackHome);
    kit::picture(header, "Icon", "Icons/mission", {.at = {-126, 0}, .size = {56, 56}});
    kit::label(header, "Title", {.key = "Home/Mission", .font = 34, .color = kit::kWhite});
    Text& money = kit::counter(header, "Money", {.icon = "Icons/money", .at = {218, 0}, .size = {184, 48}});
    money.object().add<GameMoneyView>(money);
}

void addGreeting(Object& canvas) {
    kit::picture(canvas, "Heroine", "Images/Character/Middle/Chara_3", {.at = {-208, 374}, .size = {176, 176}});
    kit::label(kit::panel(canvas, "Greeting", {.at = {84, 376}, .size = {400, 104}, .radius = 28}), "Text",
               {.key = "Mission/Greeting", .size = {370, 90}});
}

void addRewardPopup(Object& canvas, MissionListController& list) {
    // The pop-up must not vanish at once on closing, as it has a fade-out of its own, so
    // closesItself is off and OnClose is bound instead.
    const auto popup =
        kit::notice(canvas, "RewardPopup", {.title = "Mission/Achieved", .height = 560, .closesItself = false});
    // Moves the message down to make room for the stage. The text now spans -50 to -150, and the
    // stage, 260 high around 92, ends at -38, which leaves 12 between them.
    popup.message.object().position.y = -100;
    popup.message.object().size.y = 100;
    Object& stage =
        kit::panel(popup.body, "Stage", {.at = {0, 92}, .size = {260, 260}, .color = kit::kSun, .radius = kRound});
    Object& rays = kit::sunburst(stage, "Rays", {.size = {250, 250}}).object();
    // One turn takes 12 seconds and ends at -360, which looks the same as 0, so the loop shows no
    // jump.
    rays.add<Animator>().state("Turn").rotate(rays, {{0, 0}, {12, -360}}).loop();

    // Sits on an object of its own beside the pop-up, whose root is inactive until it is shown.
    // The money and the character picture lie over each other in the middle of the stage, and the
    // character starts without a picture.
    auto& view = canvas.child("MissionPopupWindowView")
                     .add<MissionPopupWindowView>({
                         ._description = popup.message,
                         ._image = kit::picture(stage, "Money", "Icons/money", {.size = {150, 150}}).object(),
                         ._characterImage = kit::picture(stage, "Character", {}, {.size = {180, 180}}),
                         ._popUpWindow = popup.root,
                     });
    // Adds a second state to the animator that kit::popup put on the root. It starts on
    // "IsFadeOut", and FadeOutAnimation is called once both the shade and the sheet have faded.
    popup.root.get<Animator>()
        ->state("FadeOut")
        .on("IsFadeOut")
        .alpha(popup.backPanel, {{0, 1}, {0.15f, 0}})
        .alpha(popup.body, {{0, 1}, {0.15f, 0}})
        .atEnd(view, &MissionPopupWindowView::FadeOutAnimation);
    popup.close.onClick(list, &MissionListController::OnClose);
}

void layOutMission(Object& scene) {
    // Comes before the canvas contents because the header binds its button to it.
    auto& manager = scene.child("MissionSystemManager").add<MissionSystemManager>();
    Object& canvas = kit::canvas(scene, "Canvas");
    kit::picture(canvas, "Office", "Offices/Office_2");
    addGreeting(canvas);
    addHeader(canvas, manager);

    // The board runs on under the banner.
    kit::panel(canvas, "Board", {.at = {0, -152}, .size = {648, 888}, .color = kit::kSand, .radius = 28});
    ScrollView& rows = kit::list(canvas, "MissionList", {.at = {0, -100}, .size = {628, 776}, .spacing = 12});
    // Added to the canvas last, so that the pop-up and its shade cover the board, the list and the
    // header. The list must exist by now, as the controller takes its content.
    addRewardPopup(canvas, scene.child("MissionListController").add<MissionListController>(rows.content()));
}

} // namespace

void defineMissions() {
    scenes().defineScene("Mission", layOutMission);
    scenes().defineTemplate(std::string(Common::MISSION_NODE_PREFAB_PATH), layOutRow);
}

} // namespace morvex
