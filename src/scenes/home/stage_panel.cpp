/*
 * Builds a closed stage window and hands its texts and places to a StageSelectPanelContoroller on
 * the window's root. The widgets come first because the controller takes them when it is
 * constructed, and the close handlers come last because they need the controller. The play button,
 * the skill place and the class text are not given to the controller but returned, so the caller
 * has to fill and bind them.
 */
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/stage_select_panel.hpp"

namespace morvex {
namespace {

Object& section(Object& body, std::string name, const char* heading, Color color, float y, float height) {
    Object& well = kit::well(body, std::move(name), {0, y}, {540, height});
    // Half the height up is the well's top edge, so the heading, 40 high, straddles it with 20
    // above and 20 below.
    kit::tag(well, "Heading",
             {.key = heading, .at = {-150, height / 2}, .size = {220, 40}, .color = color, .font = 20});
    return well;
}

Text& coinLine(Object& coins, std::string name, float y) {
    return kit::label(coins, std::move(name), {.at = {0, y}, .size = {496, 36}, .font = 22, .align = side::left});
}

// Takes the same place and size as the Coins section and is added after it, so it covers the coins
// once it is made active.
Object& addEventPopup(Object& body) {
    Object& popup = section(body, "EventPopup", "StagePanel/Event", kit::kCoral, 44, 240);
    Text& description = kit::label(popup, "Description", {.at = {0, 50}, .size = {510, 96}, .font = 20, .rich = true});
    description.object().add<Text_Substitution_2>(description);
    popup.setActive(false);
    return popup;
}

} // namespace

StagePanel addStagePanel(Object& canvas) {
    // Without a title key the heading starts empty; its Text becomes the controller's stageName.
    auto window = kit::window(canvas, "StagePanel", {.height = 780});
    Object& body = window.body;

    Object& goal = section(body, "Conditions", "StagePanel/Conditions", kit::kNavy, 260, 120);
    Object& conditions = goal.child("Lines", {.at = {0, -8}, .size = {510, 0}});
    conditions.add<ListLayout>();
    const kit::LabelLook condition{.size = {510, 42}, .font = 28};

    Object& coins = section(body, "Coins", "StagePanel/Coins", kit::kNavy, 44, 240);
    kit::label(coins, "ClassHeading", {.key = "StagePanel/Class", .at = {-186, -90}, .font = 20, .color = kit::kNavy});
    Text& jobClass = kit::tag(coins, "Class", {.at = {66, -90}, .size = {360, 40}, .color = kit::kSun, .font = 21});

    Object& eventPopup = addEventPopup(body);
    Object& photos = body.child("PhotoPlace", {.at = {0, -14}, .size = {540, 110}});
    Object& skillPlace = body.child("SkillPlace", {.at = {0, -152}, .size = {540, 120}});
    Button& play = kit::button(body, "PlayButton",
                               {.label = "StagePanel/Play",
                                .icon = "Icons/briefcase",
                                .at = {0, -296},
                                .size = {380, 108},
                                .color = kit::kCoral,
                                .font = 40,
                                .radius = 28,
                                .sound = kSeId_StartBusiness});
    // Hangs on the root rather than the body, which is inactive while the window is closed.
    const kit::Notice attention = kit::notice(window.root, "AttentionSkillPanel",
                                              {.title = "StagePanel/SkillNeeded", .key = "StagePanel/SkillAttention"});

    // Braced initialisers run in order, so First joins the condition list before Second. The coin
    // lines are placed by y instead, 38 apart and 36 high: Second at 38 stands above Third at 0
    // although it is made later.
    auto& panel =
        window.root.add<StageSelectPanelContoroller>({.window = window.parts(),
                                                      .stageName = window.title,
                                                      .clearConditions = kit::label(conditions, "First", condition),
                                                      .clearConditions2 = kit::label(conditions, "Second", condition),
                                                      .clearMcoinText = coinLine(coins, "First", 76),
                                                      .clearStandard = coinLine(coins, "Third", 0),
                                                      .clearStandard_2 = coinLine(coins, "Second", 38),
                                                      .clearBonus4Text = coinLine(coins, "Bonus", -38),
                                                      .EventPopup = eventPopup,
                                                      .photos = photos,
                                                      .ScoreTitle = coins,
                                                      .AttentionSkillPanel = attention.root,
                                                      .BackButton = window.close.object()});
    window.close.onClick(panel, &Window::OnFadeOut);
    // closesItself is left true, so the notice already hides its root; this second handler tells
    // the panel as well.
    attention.close.onClick(panel, [&panel] { panel.showSkillAttention(false); });
    return {photos, skillPlace, play, jobClass};
}

} // namespace morvex
