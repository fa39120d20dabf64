/*
 * Builds the stage map: a strip of areas stacked upwards behind a clipped view, each with a
 * heading, a road of stones and its stages in two rows. StageSelectContoroller on the strip
 * receives the areas and the two arrows, while a StageView on each stage takes the clicks. Player
 * data is read during building, to pick the highlighted stage and the coin sockets.
 */
#include "screens/home/stage_map.hpp"

#include "engine/animation/tween.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/areas.hpp"

namespace morvex {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kStageSize{102, 90};
constexpr Vec2 kPitch{119, 142};
constexpr float kFirstRow = 64;
constexpr float kHeadingRow = 153;

/// The road runs along the upper row to the right, and along the lower one back.
Vec2 placeOf(int number) {
    // With ten stages, 1 to 5 run from x -238 to 238 at y 64, then 6 stands below 5 at y -78 and
    // 10 below 1. The lower row counts back from kStagesPerArea, so the turn is straight only if
    // that is twice kColumns.
    const bool upper = number <= kColumns;
    const int column = upper ? number - 1 : kStagesPerArea - number;
    return {static_cast<float>(column - kColumns / 2) * kPitch.x, upper ? kFirstRow : kFirstRow - kPitch.y};
}

void addRoad(Object& area) {
    const auto stone = [&](Vec2 at) {
        kit::panel(area, "Road",
                   {.at = at, .size = uniform(11), .color = Color::hex(0xe3c9a0), .radius = kRound, .outline = 0});
    };
    // Each step joins a stage to the next, so the loop stops one short of the last stage.
    for (int number = 1; number < kStagesPerArea; ++number) {
        const Vec2 between = (placeOf(number) + placeOf(number + 1)) / 2;
        if (number != kColumns) {
            stone(between);
        } else {
            // The road turns downwards here, where the gap is taller than the one between columns,
            // so two stones replace the single one.
            stone(between + Vec2{0, 12});
            stone(between - Vec2{0, 15});
        }
    }
}

void addStage(Object& area, int stageId, Vec2 at) {
    // Decides the colour and the pulse: the stage whose id equals StageClearMaxID is coral and
    // swells to 1.08 and back.
    const bool next = stageId == userDto().StageClearMaxID;
    Object& stage = area.child("Place", {.at = at});
    Button& button = kit::button(
        stage, "Stage" + std::to_string(stageId),
        {.text = "-", .size = kStageSize, .color = next ? kit::kCoral : kit::kSky, .sound = kSeId_OpenWindow});
    // The whole place is dimmed while it is locked, which is enough.
    button.onInteractable.disconnect(kit::face(button));
    if (next)
        tween::scaleTo(button.object(), uniform(1.08f), {.time = 0.55f, .ease = Ease::InOutSine, .pingPong = true});

    Text& name = kit::caption(button);
    // A copy, so the changes take effect when setStyle() hands it back.
    TextStyle style = name.style();
    style.color = kit::kWhite;
    style.outline = 3;
    name.setStyle(std::move(style));

    StageView::Setup parts{.stageID = stageId, .button = button, .stageName = name};
    // Steps of 29 match the coins' width, so they touch: three stand at -29, 0 and 29.
    float x = -29;
    for (Ref<Object>& coin : parts.mCoinIcons) {
        const Placement placement{.at = {x, -63}, .size = uniform(29)};
        // A socket appears when the player has a record for this stage. It is added before the
        // coin and so lies under it.
        if (UserModel::GetUserStageDtoByStageId(stageId)) kit::picture(stage, "Socket", "Icons/mcoin_empty", placement);
        coin = kit::picture(stage, "Coin", "Icons/mcoin", placement).object();
        x += 29;
    }
    button.onClick(stage.add<StageView>(std::move(parts)), &StageView::OnClickButton);
}

Object& addArea(Object& strip, int number) {
    const std::string name = std::to_string(number);
    // Areas are one map height apart, with area 1 at 0, area 2 at 392 and area 3 at 784. They
    // start inactive.
    Object& area =
        strip.child("Area" + name, {.at = {0, static_cast<float>(number - 1) * kMapSize.y}, .active = false});
    kit::tag(area, "Heading", {.text = textOf("Home/Area", name), .at = {0, kHeadingRow}, .size = {240, 50}});
    addRoad(area);
    for (int stage = 1; stage <= kStagesPerArea; ++stage) addStage(area, stageIdOf(number, stage), placeOf(stage));
    return area;
}

Button& arrow(Object& map, std::string name, const char* icon, float x) {
    Button& button = kit::button(map, std::move(name),
                                 {.at = {x, kHeadingRow}, .size = {102, 60}, .color = kit::kTeal, .radius = kRound});
    kit::picture(kit::face(button), "Icon", icon, {.at = {0, 3}, .size = uniform(54)});
    return button;
}

} // namespace

StageMap addStageMap(Object& canvas) {
    Object& map = kit::panel(canvas, "StageMap", {.at = kMapAt, .size = kMapSize, .radius = 26});
    // Smaller than the board by its outline on each side, so the clipped strip never covers the
    // frame. The arrows go on the board itself and stay put when the strip moves.
    Object& view = map.child("View", {.size = kMapSize - uniform(2 * kit::kOutline)});
    view.add<Clip>();
    Object& strip = view.child("Strip");

    StageSelectContoroller::Setup parts;
    // Areas count from 1 but are stored from index 0, so area 1 is the first element.
    for (int area = 1; area <= kAreas; ++area) parts.areas.emplace_back(addArea(strip, area));
    Button& top = arrow(map, "TopArrow", "Icons/arrow_up", 2 * kPitch.x);
    Button& bottom = arrow(map, "BottomArrow", "Icons/arrow_down", -2 * kPitch.x);
    parts.topArrow = top.object();
    parts.botomArrow = bottom.object();

    // `parts` is moved here, so the areas and both arrows have to be in it already.
    auto& controller = strip.add<StageSelectContoroller>(std::move(parts));
    top.onClick(controller, &StageSelectContoroller::OnButtonTop2);
    bottom.onClick(controller, &StageSelectContoroller::OnButtonBotom2);
    return {map, controller};
}

} // namespace morvex
