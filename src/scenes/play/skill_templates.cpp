/*
 * Builds the effect objects of five skills and registers each as a template. The three that drop
 * blocks share the factory summoning and differ in look, shower and controller; the colour change
 * and the line deletion have builders of their own. Each builder starts with the same cut-in, then
 * adds a controller and an Animator that calls the controller's methods at times counted from
 * kCutInSeconds, with AnimationComplete as the last call. The selected character and the skill
 * record are read inside the builders, not at registration.
 */
#include "engine/animation/animator.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/decor/backdrop.hpp"
#include "puzzle/skills/skill_effects.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/play/field.hpp"
#include "scenes/play/templates.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

using namespace kit;

/// The cut-in has left the screen by then, and the skill sets to work.
constexpr float kCutInSeconds = 1.15f;
constexpr Color kViolet = Color::hex(0xa06be0);
constexpr Color kAmber = Color::hex(0xff9a3c);
constexpr Color kAzure = Color::hex(0x3f9bf0);
constexpr Color kPink = Color::hex(0xff7fb0);

// Copied into builders that run long after the call that made them. The mood is a bare pointer, so
// it must point to text that lives as long, as a string literal does.
struct CutIn {
    Color color;
    /// Of the heroine's picture.
    const char* mood;
    /// The slope of the band, in degrees.
    float tilt;
};

/// A band that sweeps across the screen with the heroine, the skill's icon and its name.
void addCutIn(Object& skill, const CutIn& look) {
    const CharacterSkillRecord& record = MasterCharacterSkillMaster::record();
    Object& cutIn = canvas(skill, "CutIn", 2);
    // Cancels the skill's own offset, so the band crosses the middle of the screen wherever the
    // skill stands. The position must therefore be set before the builder runs.
    cutIn.position = -skill.position;
    Object& veil = backdrop(cutIn, "Veil", kInk.withAlpha(0.45f));
    picture(veil, "SpeedLines", "Effects/SpeedLines");

    Object& band =
        panel(cutIn, "Band", {.at = {0, 20}, .size = {760, 280}, .color = look.color, .radius = 0, .outline = 7});
    band.rotation = look.tilt;
    // Lower than the band by twice its outline, 280 - 2 * 7 = 266, so the moving pattern leaves
    // the outline visible above and below.
    Object& pattern = band.child("Pattern", {.size = {760, 266}});
    pattern.add<ScrollingTexture>({.picture = "Decor/Pattern", .tile = uniform(128)});
    pattern.add<BG_scroll>(Vec2{3, 0});

    // Character 3 with the mood "proud" gives "Images/Character/Mood/Chara_3_proud".
    const auto portrait = fmt::format("Images/Character/Mood/Chara_{}_{}", gameState().SelectCharacterId, look.mood);
    Object& heroine = picture(cutIn, "Heroine", portrait, {.at = {0, 60}}).object();
    // A child of the band, so it tilts and collapses with it and needs no keys for leaving. The
    // heroine hangs on the canvas instead and stays upright and unsquashed.
    Object& caption = band.child("Caption");
    Object& icon = picture(caption, "Icon", record.FilePath, {.at = {0, 46}}).object();
    label(caption, "Name",
          {.text = record.name, .at = {0, -78}, .size = {370, 62}, .font = 44, .color = kWhite, .outline = 6});

    // At 0.95 s. From there the band closes and the heroine rushes off, until the canvas is
    // switched off at 1.15 s, the moment from which the skills count their own times.
    constexpr float kLeave = kCutInSeconds - 0.2f;
    cutIn.add<Animator>()
        .state("Sweep")
        .alpha(veil, {{0, 0}, {0.1f, 1}, {kLeave, 1}, {kCutInSeconds, 0}})
        .stretch(band,
                 {{0, {1, 0}}, {0.18f, {1, 1}, Ease::OutBack}, {kLeave, {1, 1}}, {kCutInSeconds, {1, 0}, Ease::InQuad}})
        .moveX(heroine, {{0, 500}, {0.22f, 200, Ease::OutCubic}, {kLeave, 180}, {kCutInSeconds, -500, Ease::InQuad}})
        .moveX(caption, {{0.05f, -540}, {0.27f, -125, Ease::OutCubic}, {kLeave, -112}})
        .scale(icon, {{0.15f, 0}, {0.45f, 1, Ease::OutBack}})
        .active(cutIn, {{0, true}, {kCutInSeconds, false}});
}

Object& addShape(Object& parent, Picture picture, Color color, Vec2 size, Sorting sorting = {"Foreground", 1}) {
    Object& shape = parent.child("Shape", {.size = size});
    shape.add<Sprite>({.picture = std::move(picture), .sorting = std::move(sorting), .color = color});
    return shape;
}

/// A turning sunburst out of which the skill's blocks drop, in a shower of that picture.
template <class Controller>
Layout summoning(const CutIn& look, const char* shower, std::vector<Color> colors) {
    // Captures by value, because the returned builder outlives these parameters. Only the pointer
    // in shower is copied, so that text has to be a literal too.
    return [=](Object& skill) {
        addCutIn(skill, look);
        Object& portal = skill.child("Portal", {.active = false});
        Object& rays = portal.child("Rays", {.size = uniform(7)});
        rays.add<Sunburst>({.color = look.color});
        rays.add<Animator>().state("Turn").rotate(rays, {{0, 0}, {8, 360}}).loop();
        // The empty braces select Sorting's own defaults instead of the "Foreground" layer that
        // addShape otherwise uses.
        addShape(portal, "Effects/Glow", kWhite, uniform(3.5f), {});
        portal.add<Particles>({.picture = shower,
                               .sorting = {"Foreground", 1},
                               .colors = colors,
                               .burst = 16,
                               .rate = 16,
                               .life = {0.6f, 1},
                               .speed = {2, 4.5f},
                               .size = {0.25f, 0.5f},
                               .spin = {-200, 200},
                               .drag = 1.5f});

        auto& controller = skill.add<Controller>();
        auto& animator = skill.add<Animator>();
        // Widens the portal with the skill's strength: a skillValue of 1 ends at scale 0.75, one
        // of 3 at 1.15.
        const auto strength = static_cast<float>(MasterCharacterSkillMaster::record().skillValue);
        // The portal appears at 1.05 s and is fully open at 1.35 s, so the blocks, spawned at 1.15
        // s, come out while it is still growing.
        animator.state("Summon")
            .active(portal, {{0, false}, {kCutInSeconds - 0.1f, true}})
            .scale(portal, {{kCutInSeconds - 0.1f, 0}, {kCutInSeconds + 0.2f, 0.55f + 0.2f * strength, Ease::OutBack}})
            .at(kCutInSeconds, controller, &Controller::SpawnBlocks);
        // Does not follow "Summon" by itself but waits for "IsFadeOut"; AnimationComplete comes
        // when the portal has faded, 0.2 s later.
        animator.state("FadeOut")
            .on("IsFadeOut")
            .alpha(portal, {{0, 1}, {0.2f, 0}})
            .atEnd(controller, &Controller::AnimationComplete);
    };
}

void buildChangeColor(Object& skill) {
    // One radius for each strength. The index is shared with the areas and kStrengthTriggers, so
    // all three have to keep the same length and order.
    constexpr std::array kReach{0.9f, 1.5f, 2.4f};
    constexpr float kChange = kCutInSeconds + 0.4f;
    addCutIn(skill, {kViolet, "proud", -6});
    Object& middle = skill.child("Middle", {.at = {kTray.centre().x, -2.8f}});
    Object& circle = middle.child("Circle");
    addShape(circle, "Effects/Dot", kViolet.withAlpha(0.25f), uniform(2.2f));
    addShape(circle, "Effects/Ring", kViolet, uniform(2.2f));

    ChangeColorSkillEffectController::Colliders areas;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // The areas start inactive, and the animation does not switch them on; it only calls the
        // controller at kChange.
        areas[i] = middle.child("Area", {.active = false});
        areas[i]->tag = kChangeColorTag;
        areas[i]->add<Collider>({.shape = CircleShape{kReach[i]}, .trigger = true});
    }
    auto& controller = skill.add<ChangeColorSkillEffectController>(areas);
    auto& animator = skill.add<Animator>();
    // Hides the circle until a strength is triggered, since no state here starts without a
    // trigger.
    circle.scale = {};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Each strength has its own state, named after its trigger. The circle opens from 1.15 to
        // 1.55 s, the change happens when it is fully open, and it fades from 1.85 to 2.15 s. For
        // the weakest, the sprite grows to 2.2 * 1.1 = 2.42 wide over an area 1.8 wide.
        animator.state(kStrengthTriggers[i])
            .on(kStrengthTriggers[i])
            .scale(circle, {{kCutInSeconds, 0}, {kChange, kReach[i] + 0.2f, Ease::OutBack}})
            .alpha(circle, {{kChange + 0.3f, 1}, {kChange + 0.6f, 0}})
            .at(kChange, controller, &ChangeColorSkillEffectController::AnimationChangeColor)
            .atEnd(controller, &ChangeColorSkillEffectController::AnimationComplete);
    }
}

void buildDeleteLine(Object& skill) {
    // Through the middles of the heap's lowest one, two and three rows.
    const auto rowsUpTo = [](float top) { return Rect{{kTray.min.x, -3.6f}, {kTray.max.x, top}}; };
    // In world coordinates, sharing the floor at -3.6, so each area contains the one before; their
    // heights are 0.3, 1.1 and 1.9.
    const DeleteLineSkillEffectController::Areas areas{rowsUpTo(-3.3f), rowsUpTo(-2.5f), rowsUpTo(-1.7f)};
    constexpr float kErase = kCutInSeconds + 0.3f;
    constexpr float kPassed = kErase + 0.5f;
    addCutIn(skill, {kTeal, "joy", 0});

    // Carries the height for beam and runner together. The beam is a separate child so that
    // stretching it does not squash the runner.
    Object& lane = skill.child("Lane");
    Object& beam = lane.child("Beam");
    addShape(beam, "Effects/Beam", kTeal.withAlpha(0.55f), {7, 1.5f});
    addShape(beam, "Effects/Beam", kWhite.withAlpha(0.6f), {7, 0.5f});
    beam.scale = {};
    Object& runner = lane.child("Character", {.at = {6, 0.3f}});
    auto& sprite = runner.add<Sprite>({.sorting = {"Foreground", 3}, .pixelsPerUnit = 130});
    runner.rotation = 14;

    using Controller = DeleteLineSkillEffect2Controller;
    auto& controller = skill.add<Controller>(areas, sprite);
    auto& animator = skill.add<Animator>();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // A scale for the beam, not a height: the area 1.1 high gives 1.7, which stretches the
        // sprite of 1.5 to 2.55.
        const Vec2 open{1, areas[i].size().y + 0.6f};
        // The single key at 0 sets the lane's height at once. The areas are in world coordinates
        // and the lane is relative to the skill, hence the subtraction: a centre of -3.05 with the
        // skill at 1 gives -4.05.
        animator.state(kStrengthTriggers[i])
            .on(kStrengthTriggers[i])
            .moveY(lane, {{0, areas[i].centre().y - skill.position.y}})
            .stretch(beam, {{kCutInSeconds, {1, 0}},
                            {kErase, open, Ease::OutBack},
                            {kPassed, open},
                            {kPassed + 0.3f, {1, 0}, Ease::InQuad}})
            .moveX(runner, {{kCutInSeconds, 4.5f}, {kErase, 2.3f, Ease::OutQuad}, {kPassed, -4.5f, Ease::InQuad}})
            .at(kErase, controller, &Controller::AnimationChangeColor)
            .at(kPassed, controller, &Controller::CharacterComeBack)
            .at(kPassed + 0.4f, controller, &Controller::AnimationComplete);
    }
}

} // namespace

void defineSkillTemplates() {
    scenes().defineTemplate(kBombSkillPrefab, summoning<BombSkillEffectController>({kAmber, "angry", 7},
                                                                                   "Effects/Spark", {kCoral, kAmber}));
    scenes().defineTemplate(kBigBlockSkillPrefab, summoning<BigBlockSkillEffectController>(
                                                      {kAzure, "surprised", -3}, "Effects/Star", {kSun, kSky}));
    scenes().defineTemplate(kRainbowBlockSkillPrefab, summoning<RainbowBlockSkillEffectController>(
                                                          {kPink, "joy", 4}, "Effects/Heart", blockColors()));
    scenes().defineTemplate(kChangeColorSkillPrefab, buildChangeColor);
    scenes().defineTemplate(kDeleteLineSkillPrefab, buildDeleteLine);
}

} // namespace morvex
