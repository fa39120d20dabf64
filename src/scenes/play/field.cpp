#include "scenes/play/field.hpp"

#include "engine/animation/animator.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/decor/backdrop.hpp"
#include "puzzle/skills/character.hpp"
#include "scenes/kit/kit.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

constexpr float kLaneY = 2.9f;
constexpr float kRimWidth = 0.15f;
/// The gutter's triggers keep this far right, out of reach of a heap in a shaken tray.
constexpr float kGutterLeft = 2.72f;
/// Off the screen, so that a big block fits.
constexpr float kGutterRight = 3.7f;
constexpr float kAboveScreen = 12;
constexpr float kBelowScreen = -7;

Sprite& addSprite(Object& parent, std::string name, Picture picture, Sorting sorting, const Placement& placement = {}) {
    return parent.child(std::move(name), placement)
        .add<Sprite>({.picture = std::move(picture), .sorting = std::move(sorting)});
}

Object& addTrigger(Object& parent, std::string name, const Rect& area) {
    return parent.child(std::move(name)).add<Collider>({.shape = boxShape(area), .trigger = true}).object();
}

void addOffices(Object& backdrop, Object& controllers) {
    BackOficeController::Setup offices{.EventBackOfice = addSprite(backdrop, "EventBackOfice", {}, {"Background"})};
    for (int number = 1; Ref<Object> & office : offices.BackOfice) {
        const std::string name = fmt::format("Office_{}", number++);
        office = addSprite(backdrop, name, {}, {"Background"}).object();
    }
    controllers.add<BackOficeController>(offices);
}

void addPassersBy(Object& backdrop) {
    Object& ufo =
        addSprite(backdrop, "Ufo", "Decor/Ufo", {"Background", 1}, {.at = {5, 4}, .size = {0.84f, 0.56f}}).object();
    ufo.add<Animator>()
        .state("Fly")
        .on("IsPlay")
        .moveX(ufo, {{0, 4}, {2, 0.3f, Ease::OutQuad}, {3, 0.1f}, {4, -4, Ease::InBack}})
        .moveY(ufo, {{0, 4.2f}, {1.5f, 3.8f, Ease::InOutSine}, {3, 4, Ease::InOutSine}, {4, 4.3f, Ease::InQuad}});
    ufo.add<UfoController>({.maxMinVal = 25, .maxMaxVal = 45});

    Object& giant = addSprite(backdrop, "Giant", "Decor/Giant", {"Background", 1}, {.at = {-5, 2.1f}}).object();
    giant.scale = {-0.7f, 0.7f};
    giant.rotation = -48;
    giant.add<Animator>().state("Peek").on("IsPlay").moveX(
        giant, {{0, -4.4f}, {0.8f, -3, Ease::OutBack}, {2.6f, -3}, {3, -4.4f, Ease::InQuad}});
    giant.add<KyojinController>({.maxMinVal = 35, .maxMaxVal = 60});

    Object& junior = addSprite(backdrop, "Junior", "Decor/Junior", {"Background", 2}, {.size = {0.9f, 1.26f}}).object();
    constexpr float kFloorY = 1.88f;
    Keyframes<float> hops;
    for (int step = 0; step <= 24; ++step) hops.push_back({step / 8.f, kFloorY + step % 2 * 0.07f, Ease::InOutSine});
    junior.add<Animator>()
        .state("Hurry")
        .moveX(junior, {{0, 3.8f}, {3, -3.8f}})
        .moveY(junior, hops)
        .atEnd(junior.add<AnimationActive>(), &AnimationActive::AnimationFinish);
    backdrop.add<AnimtionCharacter>(junior);
}

Object& addTray(Object& scene) {
    Object& frame = addSprite(scene, "Waku", "Field/Tray", {"Background", 4}).object();
    frame.tag = kFrameTag;
    frame.add<Body>({.isStatic = true, .throws = true});
    const float right = kTray.max.x;
    const float rim = kTray.max.y;
    // The rim is pointed, so that no block can balance on it.
    const PolygonShape rightWall{{right, kBelowScreen},
                                 {right + kRimWidth, kBelowScreen},
                                 {right + kRimWidth, rim - 0.05f},
                                 {right + kRimWidth / 2, rim},
                                 {right, rim - 0.05f}};
    const auto addWall = [](Object& object, PolygonShape shape) {
        object.add<Collider>({.shape = std::move(shape), .friction = 0.2f});
    };
    addWall(frame, boxShape({{-6, kBelowScreen}, {right, kTray.min.y}}));
    addWall(frame, rightWall);
    // A shake can squeeze one block too many into the bottom row. Between upright walls it would stay there and
    // tremble; these wedges lift the row's ends until it buckles.
    for (const auto& [wall, inwards] : {std::pair{kTray.min.x, 0.08f}, {right, -0.08f}}) {
        addWall(frame, {{wall, kTray.min.y}, {wall + inwards, kTray.min.y}, {wall, kTray.min.y + 0.8f}});
    }
    addWall(frame, boxShape({{-6, kBelowScreen}, {kTray.min.x, kAboveScreen}}));
    return frame;
}

// Blocks that touch in the air count as landed, and a block that lands inside a zone never enters it: so each zone is
// a ladder of thin rungs, entered again by every block that rolls, bounces or is pushed up at that height. They lie
// against the low right wall, over which the heap will spill.
void addRungs(Object& frame, const char* name, float width, float lowest, float highest) {
    Object& zone = frame.child(name);
    for (float rung = lowest; rung <= highest + 0.001f; rung += 0.1f) {
        addTrigger(zone, "Rung", {{kTray.max.x - width, rung}, {kTray.max.x, rung + 0.02f}}).name = name;
    }
}

void addPitchZones(Object& frame) {
    addRungs(frame, kPitchZoneName, 1.2f, kTray.max.y - 1.0f, kTray.max.y - 0.5f);
    addRungs(frame, kPinchZoneName, 0.6f, kTray.max.y - 0.2f, kTray.max.y - 0.1f);
}

Object& addGutter(Object& scene) {
    addSprite(scene, "Gutter", "Field/Gutter", {"Background", 3});
    addSprite(scene, "Bin", "Field/Bin", {"Foreground"}, {.at = {2.76f, -3.48f}, .size = {0.82f, 0.94f}});
    scene.child("OuterWall").add<Collider>({.shape = boxShape({{kGutterRight, kBelowScreen}, {6, kAboveScreen}})});
    Object& bin = scene.child("Dai");
    bin.tag = kBinTag;
    bin.add<Collider>({.shape = boxShape({{kGutterLeft, kBelowScreen}, {kGutterRight, -3.55f}})});
    return addTrigger(scene, "DeadZone", {{kGutterLeft, kTray.min.y}, {kGutterRight, -0.1f}});
}

Animator& addImpactFlash(Object& scene) {
    Object& flash =
        addSprite(scene, "AttackEffect", "Effects/Burst", {"Foreground"}, {.at = {2, kLaneY - 0.2f}}).object();
    flash.tint = kit::kSun.withAlpha(0);
    auto& animator = flash.add<Animator>();
    animator.state("Attack")
        .on("IsAttack")
        .scale(flash, {{0.1f, 0.15f}, {0.26f, 0.42f, Ease::OutCubic}})
        .alpha(flash, {{0, 0}, {0.1f, 1, Ease::Step}, {0.18f, 1}, {0.28f, 0}});
    return animator;
}

void addLedge(Object& scene) {
    Object& ledge = addSprite(scene, "Ledge", "Field/Ledge", {"Background", 5}).object();
    auto& name = kit::label(
        ledge, "PostName",
        {.at = {3.12f, 1.46f}, .size = {244, 0}, .font = 18, .color = kit::kWhite, .outline = 3, .align = side::right});
    name.object().pivot = side::right;
    name.object().scale = uniform(1 / kPixelsPerUnit);
    ledge.add<GameMainPostNameController>(name);
}

void addHeroineOnLedge(Object& scene) {
    // She stands on her pivot: the pictures have her feet there.
    constexpr Vec2 kFeet{2.62f, 1.78f};
    auto& sprite =
        addSprite(scene, "Heroine", {}, {}, {.at = kFeet, .size = uniform(2.3f), .pivot = Vec2{150, 10} / 260});
    Object& figure = sprite.object();
    const auto pose = [&sprite](const char* name) {
        const Picture picture(fmt::format("Images/Character/Field/Chara_{}_{}", gameState().SelectCharacterId, name));
        return [&sprite, picture] { sprite.picture = picture; };
    };
    pose("idle")();

    auto& animator = figure.add<Animator>();
    animator.state("Idle")
        .at(0, sprite, pose("idle"))
        .stretch(figure, {{0, {1, 1}}, {0.6f, {1.01f, 0.98f}, Ease::InOutSine}, {1.2f, {1, 1}, Ease::InOutSine}})
        .loop();
    animator.state("Attack")
        .on("IsAttack", "Idle")
        .on("IsAttack", "Attack")
        .at(0, sprite, pose("windup"))
        .at(0.1f, sprite, pose("swing"))
        .stretch(figure,
                 {{0, {1, 1}}, {0.09f, {1.05f, 0.93f}}, {0.15f, {0.97f, 1.06f}}, {0.36f, {1, 1}, Ease::OutQuad}})
        .then("Idle");
    animator.state("FadeOut").on("IsFadeOut").moveX(figure, {{0, kFeet.x}, {0.35f, 4.6f, Ease::InBack}});
    animator.state("FadeIn")
        .on("IsFadeIn")
        .at(0, sprite, pose("idle"))
        .moveX(figure, {{0, 4.6f}, {0.3f, kFeet.x, Ease::OutCubic}})
        .then("Idle");
    figure.add<CharacterAnimationPointController>({.anm = animator, .anmEffect = addImpactFlash(scene)});

    // Both are small and far above the rim: a heap spills long before it could be knocked again. A block passes the
    // attack point a tenth of a second before it meets her, which is the time she takes to wind up.
    addTrigger(scene, kHeroineName, Rect::around({2.3f, kLaneY}, {0.3f, 0.2f}));
    addTrigger(scene, "AttackPoint", Rect::around({1.7f, kLaneY}, {0.1f, 0.1f})).add<CharacterAttackPointController>();
}

} // namespace

CameraStyle fieldCameraStyle() {
    return {.background = kit::kNavy, .layers = {"Background", "Default", kForwardBlockLayer, "Foreground"}};
}

Field addField(Object& scene, Object& controllers) {
    Object& backdrop = scene.child("BackGround");
    addOffices(backdrop, controllers);
    addPassersBy(backdrop);
    addLedge(scene);
    addHeroineOnLedge(scene);
    Object& frame = addTray(scene);
    addPitchZones(frame);
    scene.child("RespawnPoint", {.at = {-4, kLaneY}}).add<RespawnPointController>();
    return {.frame = frame, .deadZone = addGutter(scene)};
}

} // namespace morvex
