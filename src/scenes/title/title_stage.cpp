/*
 * Builds the moving world behind the title: the city with its clouds and birds, the shots of
 * blocks, the fireworks, the heroine, the confetti and the logo. The parts are made first and
 * stand ready; a single entrance timeline then brings in the heroine and the logo and starts the
 * confetti, the shots and the fireworks. Parts that the entrance moves keep their own endless
 * motion on a child, so the two animations do not write to the same value.
 */
#include "scenes/title/title_scenes.hpp"

#include "engine/animation/animator.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/common.hpp"
#include "puzzle/decor/effects.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/play/templates.hpp"
#include "screens/title/flying_blocks.hpp"

namespace morvex {
namespace {

// The entrance also ends at this x, so moving her here moves her landing too.
constexpr Vec2 kHeroineFeet{0.35f, -3};
constexpr Vec2 kLogoAt{0, 3.9f};
/// Her head hides a block until it has set off.
constexpr Vec2 kBehindHerHead{0.35f, 0.2f};

Object& addSprite(Object& parent, std::string name, const Placement& placement, SpriteStyle style) {
    Object& object = parent.child(std::move(name), placement);
    object.add<Sprite>(std::move(style));
    return object;
}

/// Crosses the sky from left to right for ever, beginning at `from`.
void addDrifter(Object& sky, const char* picture, Vec2 from, float speed) {
    constexpr float kEdge = 4.2f;
    // For the first cloud this is (4.2 + 2.4) / 0.16 = 41.25 s. It then jumps to -4.2 and needs
    // 11.25 s more to reach its start, which makes the full loop 8.4 / 0.16 = 52.5 s. The speed
    // must be positive, and the start a little to the right of -4.2, or the keys fall out of
    // order.
    const float atEdge = (kEdge - from.x) / speed;
    Object& drifter = addSprite(sky, "Drifter", {.at = from}, {.picture = picture, .sorting = {"Background", 1}});
    drifter.add<Animator>().state("Drift").loop().moveX(
        drifter, {{0, from.x}, {atEdge, kEdge}, {atEdge + 0.01f, -kEdge, Ease::Step}, {2 * kEdge / speed, from.x}});
}

void addCity(Object& scene) {
    // Within the layer the city lies at the back, the drifters at 1 and the flying blocks at 2.
    Object& city = addSprite(scene, "City", {}, {.picture = "Title/Background", .sorting = {"Background"}});
    addDrifter(city, "Decor/Cloud", {-2.4f, 5.2f}, 0.16f);
    addDrifter(city, "Decor/Cloud", {2.2f, 1.9f}, 0.24f);
    addDrifter(city, "Decor/Bird", {-3.6f, 2.1f}, 0.9f);
    addDrifter(city, "Decor/Bird", {-4.1f, 1.8f}, 0.9f);
}

ShotController& addShots(Object& scene) {
    Object& shots = scene.child("ShotController");
    // Six points share one place and differ only in their rotation. They are made before the
    // controller is added to their parent.
    for (const float degrees : {-100.f, -70.f, -40.f, 30.f, 60.f, 105.f}) {
        shots.child("Point", {.at = kBehindHerHead}).rotation = degrees;
    }
    // Walls well outside the screen remove the blocks that have left it.
    Object& bounds = scene.child("Bounds");
    // Each wall is given by two opposite corners, so the first covers x from -7 to -6 and y from
    // -8 to 9. The handler destroys whatever enters without asking what it is, so keep other
    // colliders away from here.
    for (const Rect& wall : {Rect{{-7, -8}, {-6, 9}}, Rect{{6, -8}, {7, 9}}, Rect{{-7, 8}, {7, 9}}}) {
        bounds.add<Collider>({.shape = boxShape(wall), .trigger = true}).onTrigger(bounds, [](Object& block) {
            block.destroy();
        });
    }
    return shots.add<ShotController>();
}

/// The rockets rise from behind the trees, clear of the heroine's face.
HanabiPointController& addFireworks(Object& scene) {
    HanabiPointController& launcher = addFireworkLauncher(scene, -1, 0.7f);
    // The launcher comes with children of its own, which are cleared so that the rockets start
    // from the four points below.
    launcher.object().destroyChildren();
    for (const float x : {-2.7f, -2.3f, 2.3f, 2.7f}) launcher.object().child("Point", {.at = {x, 0}});
    return launcher;
}

Object& addCheeringHeroine(Object& scene) {
    Object& heroine = scene.child("Heroine", {.at = kHeroineFeet});
    Object& shadow = addSprite(heroine, "Shadow", {.at = {-0.1f, 0}, .size = {3, 0.6f}},
                               {.picture = "Effects/Dot", .color = kit::kInk.withAlpha(0.18f)});
    // The pivot lies near her feet, 0.02 of the height from the bottom, so rocking and stretching
    // keep her on the ground.
    Object& figure =
        addSprite(heroine, "Figure", {.size = {4.7f, 5.42f}, .pivot = {0.61f, 0.02f}}, {.picture = "Title/Heroine"});

    // One sway takes two beats, 0.9 s. The shadow stays down and shrinks as she rises, smallest at
    // the top of the movement.
    constexpr float kBeat = 0.45f;
    auto& animator = heroine.add<Animator>();
    animator.state("Sway")
        .loop()
        .moveY(figure, {{0, 0}, {kBeat, 0.14f, Ease::OutQuad}, {2 * kBeat, 0, Ease::InQuad}})
        .rotate(figure, {{0, 1.5f}, {kBeat, -1.5f, Ease::InOutSine}, {2 * kBeat, 1.5f, Ease::InOutSine}})
        .scale(shadow, {{0, 1}, {kBeat, 0.88f, Ease::OutQuad}, {2 * kBeat, 1, Ease::InQuad}});
    // A leap peaks at 0.24 s and lands at 0.48 s, where the keys equal the first ones. No state
    // follows, so she goes on cheering.
    animator.state("Cheer")
        .on("Cheer")
        .loop()
        .moveY(figure, {{0, 0}, {0.24f, 0.7f, Ease::OutQuad}, {0.48f, 0, Ease::InQuad}})
        .stretch(figure, {{0, {1.05f, 0.94f}}, {0.12f, {0.98f, 1.03f}}, {0.4f, {1, 1}}, {0.48f, {1.05f, 0.94f}}})
        .scale(shadow, {{0, 1}, {0.24f, 0.65f, Ease::OutQuad}, {0.48f, 1, Ease::InQuad}});
    return heroine;
}

Object& addLogo(Object& scene) {
    Object& logo = scene.child("Logo", {.at = kLogoAt});
    Object& letters = addSprite(logo, "Letters", {}, {.picture = "Title/Logo"});
    // The letters float within the logo, leaving the scale and opacity of the logo itself to the
    // entrance.
    letters.add<Animator>().state("Float").loop().moveY(
        letters, {{0, 0}, {1.8f, 0.1f, Ease::InOutSine}, {3.6f, 0, Ease::InOutSine}});
    logo.child("Twinkles", {.size = {5.6f, 2.2f}})
        .add<Particles>({.picture = "Effects/Spark",
                         .rate = 5,
                         .life = {0.5f, 0.9f},
                         .size = {0.35f, 0.7f},
                         .growth = 0.2f,
                         .spin = {-90, 90}});
    return logo;
}

Particles& addLogoConfetti(Object& scene) {
    return scene.child("Confetti", {.at = kLogoAt, .size = {4, 1}})
        .add<Particles>({.picture = "Effects/Confetti",
                         .colors = blockColors(),
                         .life = {1.6f, 2.8f},
                         .speed = {3, 9},
                         .size = {0.22f, 0.38f},
                         .spin = {-360, 360},
                         .gravity = {0, -5},
                         .drag = 2});
}

} // namespace

// The picture turns on a child while the body and the round collider stay on the block, so
// tumbling does not affect its flight. The collider's radius of 0.27 is about half the picture's
// 0.55. The list holds one picture for each kind from 1 to kStressKinds and is moved into the
// controller.
void buildTitleBlock(Object& block) {
    std::vector<Picture> pictures;
    for (int kind = 1; kind <= Common::kStressKinds; ++kind) pictures.emplace_back(Common::LargeStressPicture(kind));
    Object& image = addSprite(block, "Image", {.size = uniform(0.55f)}, {.sorting = {"Background", 2}});
    image.add<Animator>().state("Tumble").loop().rotate(image, {{0, 0}, {5, 360}});
    block.add<Body>({.gravityScale = 0});
    block.add<Collider>({.shape = CircleShape{0.27f}, .trigger = true});
    block.add<BlockMoveController>({.spriteList = std::move(pictures), ._imageObject = image.get<Sprite>()});
}

// The heroine waits at x = 7 until 0.4 s and lands at 0.95 s. The logo shrinks from 3 to 0.9 by
// 1.15 s, when confetti and shots start as if from the impact, and settles at 1.6 s. That is the
// last key, so the fireworks follow then.
Animator& addTitleStage(Object& scene) {
    scene.child("Main Camera").add<Camera>();
    addCity(scene);
    ShotController& shots = addShots(scene);
    HanabiPointController& fireworks = addFireworks(scene);
    Object& heroine = addCheeringHeroine(scene);
    Particles& confetti = addLogoConfetti(scene);
    Object& logo = addLogo(scene);

    // It holds back for as long as the fade or the wipe hides most of the screen.
    scene.child("Root")
        .add<Animator>()
        .state("Entrance")
        .moveX(heroine, {{0.4f, 7}, {0.95f, kHeroineFeet.x, Ease::OutBack}})
        .scale(logo, {{0.9f, 3}, {1.15f, 0.9f, Ease::InQuad}, {1.6f, 1, Ease::OutElastic}})
        .alpha(logo, {{0.9f, 0}, {1.05f, 1}})
        .at(1.15f, confetti, [&confetti] { confetti.emit(70); })
        .at(1.15f, shots, &ShotController::LogicStart)
        .atEnd(fireworks, &HanabiPointController::OnPlay);
    // This is the heroine's own animator, which knows "Cheer", and not the one on "Root" that
    // plays the entrance.
    return *heroine.get<Animator>();
}

} // namespace morvex
