/*
 * Lays out the display of a play and connects its widgets to their controllers. The helpers create
 * widgets below the panel, put the matching view or controller on the separate controllers object
 * and hand it references to what they made. The score is the exception in placement: it hangs on
 * the canvas itself, because the popup for chain scores takes its position from there. addHud runs
 * the helpers in order and returns the buttons and the manager's setup for the caller to wire up.
 */
#include "scenes/play/hud.hpp"

#include "engine/animation/animator.hpp"
#include "engine/files/settings.hpp"
#include "puzzle/blocks/announcement.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/scoring/coins.hpp"
#include "puzzle/scoring/combo.hpp"
#include "puzzle/scoring/score.hpp"
#include "puzzle/skills/gauge.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

using namespace kit;

// The gauge, skill button, icon and shake button share this centre line, so the whole row moves
// together.
constexpr float kBottomRowY = -444;

// Takes the two edges, of which top must be the higher, and derives centre and height. The extra
// width puts the outlines of the left and right sides off the screen.
void addBar(Object& hud, std::string name, float top, float bottom) {
    Object& bar = hud.child(std::move(name),
                            {.at = {0, (top + bottom) / 2}, .size = {kScreenSize.x + 2 * kOutline, top - bottom}});
    bar.add<Box>({.color = kNavy, .outline = kOutline, .outlineColor = kInk});
}

Text& addScore(Object& canvas, Object& hud, Object& controllers) {
    Object& card = panel(hud, "ScoreCard", {.at = {-116, 504}, .size = {384, 100}, .lip = 6});
    auto& rank =
        label(card, "Rank", {.at = {0, 28}, .size = {344, 0}, .font = 19, .color = kNavy, .align = side::left});
    auto& score =
        label(canvas, "Score", {.text = "0", .at = {56, 492}, .size = {300, 0}, .font = 50, .align = side::right});
    // Makes x = 56 the right edge of the number, so digits are added leftwards and a pop grows
    // from that edge. The card ends at -116 + 192 = 76, which leaves a margin of 20.
    score.object().pivot = side::right;
    controllers.add<ScoreView>(
        {.scoreValueText = score, .scoreAnimation = score.object().add<TextPop>(), .RankText = rank});
    return score;
}

void addCoins(Object& hud, Object& controllers) {
    picture(hud, "CoinIcon", "Icons/money", {.at = {106, 530}, .size = uniform(36)});
    auto& coins =
        label(hud, "Coin",
              {.text = "0", .at = {130, 530}, .size = {104, 34}, .font = 23, .color = kWhite, .align = side::left});
    // Here x = 130 is the left edge, 6 past the icon, which ends at 106 + 18 = 124. More digits
    // grow away from the icon.
    coins.object().pivot = side::left;
    controllers.add<CoinView>({.coinValueText = coins, .coinAnimation = coins.object().add<TextPop>({.scale = 1.12f})});
}

void addStressName(Object& hud, Object& controllers) {
    controllers.add<StresNameController>(
        tag(hud, "StressName",
            {.key = "Main/NoStressYet", .at = {-208, 408}, .size = {204, 46}, .color = kPaper, .font = 22}));
}

void addCombo(Object& hud, Object& controllers) {
    Object& combo = hud.child("Combo", {.at = {84, 76}});
    auto& number =
        label(combo, "Value", {.size = {220, 0}, .font = 76, .color = kSun, .outline = 6, .align = side::right});
    // The number ends at the group's origin and grows leftwards, away from the word on its right.
    number.object().pivot = side::right;
    auto& word = label(combo, "Word", {.at = {56, -14}, .font = 32, .color = kWhite, .outline = 4});
    controllers.add<ComboView>({.scoreValueText = number,
                                .scoreValueTextPop = number.object().add<TextPop>({.scale = 1.6f, .seconds = 0.25f}),
                                .scoreValueTextComboString = word});

    // The animator tints the group, so number and word blink together. Neither state has a
    // trigger. Idle sets white again, since a warning can be left in mid-blink with the tint half
    // faded.
    auto& animator = combo.add<Animator>();
    animator.state("ComboValueIdle").tint(combo, {{0, kWhite}});
    animator.state("ComboValueWarning")
        .tint(combo, {{0, kWhite}, {0.25f, kCoral.withAlpha(0.4f), Ease::InOutSine}, {0.5f, kWhite, Ease::InOutSine}})
        .loop();
    ScoreController::Setup controller{.anm = animator};
    // Without the developer flag test stays unset, so ScoreController has to cope with that.
    if (settings().flag("developer")) controller.test = label(hud, "ComboSeconds", {.at = {140, 24}, .font = 18});
    controllers.add<ScoreController>(controller);
}

// The button spans x from -309 to 181 and so covers the gauge, -226 to 178. The icon fills the
// space to the gauge's left. Flash and sign start hidden and are handed to SkillGaugeView together
// with the bar.
Button& addSkillGauge(Object& hud, Object& controllers) {
    auto& bar = gauge(hud, "SkillGauge", {.at = {-24, kBottomRowY}, .size = {404, 40}});
    label(hud, "SkillWord", {.key = "Main/Skill", .at = {-24, kBottomRowY}, .font = 22, .color = kWhite, .outline = 3});
    Object& flash = hud.child("SkillFlash", {.at = {-64, kBottomRowY}, .size = {504, 80}, .active = false});
    flash.add<Box>({.color = kWhite, .radius = kRound});

    // hasSkill is asked while the button is built, so label and colour do not follow a later
    // change of skill.
    auto& fire = button(hud, "SkillButton",
                        {.label = hasSkill() ? "Main/FireSkill" : "Main/NoSkill",
                         .at = {-64, kBottomRowY},
                         .size = {490, 68},
                         .color = hasSkill() ? kCoral : kMist,
                         .font = 30,
                         .radius = kRound,
                         .sound = std::nullopt});
    controllers.add<SkillSetMainController>(
        picture(hud, "SkillIcon", {}, {.at = {-272, kBottomRowY}, .size = uniform(80)}));

    Object& sign = hud.child("GageMax", {.at = {130, kBottomRowY + 36}, .active = false});
    tag(sign, "Tag", {.key = "Main/GaugeMax", .size = {96, 36}, .color = kSun, .font = 22});
    // Starts and ends at -8 degrees, so the loop has no jump.
    sign.add<Animator>()
        .state("Wag")
        .rotate(sign, {{0, -8}, {0.3f, 8, Ease::InOutSine}, {0.6f, -8, Ease::InOutSine}})
        .loop();
    controllers.add<SkillGaugeView>({.skillGauge = bar, .skillFlash = flash, .GageMax = sign});
    return fire;
}

void addRespawnDial(Object& hud, Object& controllers) {
    Object& dial =
        panel(hud, "RespawnLimitPanel", {.at = {-220, 280}, .size = uniform(124), .radius = kRound, .outline = 6});
    // Ten ticks, 36 degrees apart, on a circle of radius 46: the turned y axis gives (0, 46) for
    // hour 0 and (0, -46) for hour 5. Counting in float is exact for such small whole numbers.
    for (float hour = 0; hour < 10; ++hour) {
        panel(dial, "Tick",
              {.at = Transform::of({}, hour * 36).yAxis * 46, .size = uniform(7), .color = kNavy, .outline = 0});
    }
    Object& hand = panel(dial, "Hand", {.size = {9, 46}, .color = kCoral, .radius = kRound, .outline = 0});
    // The hand turns about a point a tenth of the way up: of its 46 units, 41.4 reach outwards,
    // just short of the ticks, whose inner edge is at 42.5.
    hand.pivot = {0.5f, 0.1f};
    tag(dial, "Caption", {.key = "Main/Break", .at = {0, -76}, .size = {140, 38}, .font = 20});

    auto& animator = dial.add<Animator>();
    animator.state("Show").scale(dial, {{0, 0}, {0.3f, 1, Ease::OutBack}});
    // The dial is switched off once it has shrunk, so showing it again takes an activation as well
    // as the Show state.
    animator.state("FadeOut")
        .on("IsFadeOut")
        .scale(dial, {{0, 1}, {0.25f, 0, Ease::InBack}})
        .active(dial, {{0, true}, {0.25f, false}});
    controllers.add<RespawnLimitPanelView>({.panel = dial, .seekBar = hand, .anm = animator});
}

PuzzleSystemManager::Setup addChainScore(Object& canvas, const Text& score) {
    Object& popup = canvas.child("DeleteScoreStress");
    // The score's position is copied without conversion, which works only while score and popup
    // both hang on the canvas and the popup sits at its origin. The point lands at 56 - 50 = 6,
    // inside the number.
    popup.child("ScorePoint", {.at = score.object().position - Vec2{50, 0}});
    const LabelLook look{.font = 64, .color = kWhite, .outline = 7};
    return {.deleteScoreStress = popup,
            .deleteScore = label(popup, "DeleteScore", look),
            .deleteScoreMove = label(popup, "DeleteScoreMove", look)};
}

} // namespace

Hud addHud(Object& canvas, Object& controllers) {
    Object& hud = canvas.child("Panel", {.size = kScreenSize});
    // The outer edges of both bars lie one outline beyond the screen, which leaves just the inner
    // line of each bar visible.
    addBar(hud, "TopBar", kScreenSize.y / 2 + kOutline, 440);
    addBar(hud, "BottomBar", -400, -kScreenSize.y / 2 - kOutline);
    const Text& score = addScore(canvas, hud, controllers);
    addCoins(hud, controllers);
    addStressName(hud, controllers);
    addCombo(hud, controllers);
    addRespawnDial(hud, controllers);
    // Braced initialisers run from left to right, so these widgets are created in the order
    // written: pause, skill, shake, popup.
    return {.panel = hud,
            .pause = roundButton(hud, "PauseButton", {.icon = "Icons/pause", .at = {272, 506}, .diameter = 72}),
            .skill = addSkillGauge(hud, controllers),
            .shake =
                button(hud, "ShakeButton",
                       {.label = "Main/Shake", .at = {252, kBottomRowY}, .size = {116, 68}, .sound = std::nullopt}),
            .manager = addChainScore(canvas, score)};
}

} // namespace morvex
