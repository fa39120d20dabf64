// The scene "Gacha": a capsule machine in the world, and the result card over it.

#include "collection/gacha/character_gacha.hpp"
#include "engine/animation/animator.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/common.hpp"
#include "foundation/text/text.hpp"
#include "scenes/collection/pieces.hpp"

namespace morvex {
namespace {

// In world units. The pictures of the dome and the stand are drawn to match.
constexpr Vec2 kDomeAt{0, 1.7f};
// Used for the wall and matched by the dome picture, so a new radius also needs a new picture.
constexpr float kDomeRadius = 2;
constexpr Vec2 kStandAt{0, -1.35f};
constexpr Vec2 kHandleAt{-0.85f, -1.45f};
constexpr Vec2 kChuteAt{0.95f, -1.6f};
constexpr float kBallRadius = 0.4f;
constexpr int kBallColors = 5;

// The order decides what covers what: dome 0, capsules 1, glass 2, stand 3, handle 4, prize 5. The
// capsules must stay between dome and glass to look as if they were inside.
Object& addSprite(Object& parent, std::string name, Picture picture, Vec2 at, int order) {
    return parent.child(std::move(name), {.at = at})
        .add<Sprite>({.picture = std::move(picture), .sorting = {.order = order}})
        .object();
}

/// A ring of thick wedges: the inside of a circle is no convex shape.
void addDomeWall(Object& dome) {
    constexpr int kWedges = 24;
    const auto corner = [](int step, float radius) {
        // Turns a point on the x axis by the step's share of the circle. Step 6 of 24 is 90
        // degrees, and step 24 is back at the start, which closes the ring.
        return Transform::of({}, 360.f * static_cast<float>(step) / kWedges) * Vec2{radius, 0};
    };
    for (int i = 0; i < kWedges; ++i) {
        // Each wedge spans 15 degrees and reaches from radius 2 to 3. The depth of a whole unit
        // makes it hard for a quick capsule to slip through. The inner edges are straight, so
        // halfway between corners the wall stands at about 1.98 rather than 2.
        dome.child("Wall").add<Collider>(
            {.shape = PolygonShape{corner(i, kDomeRadius), corner(i, kDomeRadius + 1), corner(i + 1, kDomeRadius + 1),
                                   corner(i + 1, kDomeRadius)}});
    }
}

void addBalls(Object& dome) {
    int count = 0;
    // Twelve capsules, in rows from the bottom up. The places are chosen so that none overlaps
    // another or the wall at the start, as the physics would otherwise push them apart with a
    // jolt.
    for (const auto& [y, inRow] : {std::pair{-1.2f, 3}, {-0.38f, 4}, {0.44f, 3}, {1.24f, 2}}) {
        for (int i = 0; i < inRow; ++i) {
            // Centres the row with a spacing of 0.86, just over the diameter of 0.8, and shifts it
            // slightly with its height. The lowest row of three stands at -0.896, -0.036 and
            // 0.824. Its outermost capsule reaches about 1.9 from the centre, still inside the
            // wall.
            const float x = 0.86f * (static_cast<float>(i) - static_cast<float>(inRow - 1) / 2) + 0.03f * y;
            // The pictures go round from Ball_1 to Ball_5 and start again with the sixth capsule.
            // The count is already raised when the rotation below uses it, so the first capsule is
            // turned by 67 degrees.
            Object& ball =
                addSprite(dome, "Ball", "Gacha/Ball_" + std::to_string(count++ % kBallColors + 1), {x, y}, 1);
            ball.tag = kBallTag;
            ball.size = uniform(2 * kBallRadius);
            ball.rotation = 67.f * static_cast<float>(count);
            ball.add<Body>({.mass = 60, .gravityScale = 1.5f, .angularDamping = 0.5f});
            ball.add<Collider>({.shape = CircleShape{kBallRadius}, .restitution = 0.45f});
        }
    }
}

/// The handle turns three times and stirs the capsules; one drops out, comes close and bursts.
void addMachine(Object& scene, Object& controls, Object& flash) {
    Object& machine = scene.child("Machine");
    Object& dome = addSprite(machine, "Dome", "Gacha/Dome", kDomeAt, 0);
    addDomeWall(dome);
    addBalls(dome);
    addSprite(machine, "Glass", "Gacha/Glass", kDomeAt, 2);
    addSprite(machine, "Stand", "Gacha/Stand", kStandAt, 3);
    Object& handle = addSprite(machine, "Handle", "Gacha/Handle", kHandleAt, 4);
    Object& prize = addSprite(machine, "Prize", "Gacha/Ball_3", kChuteAt, 5);
    prize.setActive(false);

    auto& controller = machine.add<GachaAnimationController>();
    AnimationState& play = machine.add<Animator>().state("Play").on("IsPlay");
    // A stir comes 0.1 seconds after the handle starts each of its moves at 0, 0.7 and 1.4. These
    // times must follow the handle's keys below.
    for (const float time : {0.1f, 0.8f, 1.5f}) play.at(time, controller, &GachaAnimationController::BallEffect);
    // The controls vanish at once, so play cannot be pressed again during the run. The handle
    // makes three half turns up to 2 seconds, the prize appears at 2.2, and from 3.7 it grows
    // while the flash rises to full white at 3.9. The controller is told at the end, when the
    // screen is covered.
    play.active(controls, {{0, false}})
        .rotate(handle, {{0, 0},
                         {0.6f, -180, Ease::OutBack},
                         {0.7f, -180},
                         {1.3f, -360, Ease::OutBack},
                         {1.4f, -360},
                         {2, -540, Ease::OutBack}})
        .active(prize, {{0, false}, {2.2f, true}})
        .move(prize, {{2.2f, kChuteAt + Vec2{0, 0.25f}},
                      {2.8f, {0.95f, -3}, Ease::OutBounce},
                      {3.3f, {0, 0.8f}, Ease::OutCubic}})
        .scale(prize, {{2.8f, 0.4f}, {3.3f, 1.4f, Ease::OutBack}, {3.7f, 1.4f}, {3.9f, 2, Ease::InQuad}})
        .rotate(prize, {{3.3f, 0}, {3.4f, 14}, {3.5f, -14}, {3.6f, 14}, {3.7f, 0}})
        .alpha(flash, {{3.7f, 0}, {3.9f, 1}})
        .atEnd(controller, &GachaAnimationController::FinishAnimation);
}

Object& addControls(Object& canvas, GachaController& gacha) {
    Object& header = canvas.child("Header", {.at = {0, 520}, .size = {640, 96}});
    header.add<Box>({.color = kit::kNavy});
    kit::label(header, "Title", {.key = "Home/CharacterGacha", .at = {-24, 0}, .font = 32, .color = kit::kWhite});
    Text& money = kit::counter(header, "Money", {.icon = "Icons/money", .at = {212, 0}, .size = {196, 46}});
    header.add<GachaGameMoneyView>(money);

    // Gathers what the machine's animation hides in one stroke. The header with the money stays
    // outside and so remains visible.
    Object& controls = canvas.child("Controls");
    kit::button(controls, "HomeButton",
                {.label = "Common/Back", .at = {-236, 520}, .size = {146, 68}, .color = kit::kSky, .font = 24})
        .onClick(gacha, GachaController::OnHome);
    kit::tag(controls, "Lead",
             {.key = "Gacha/Lead", .at = {0, -304}, .size = {580, 50}, .color = kit::kPaper, .font = 22});
    // Lies exactly over the lead and starts hidden. The view below gets its pill, to swap the hint
    // in when there is not enough money.
    Text& tooPoor =
        kit::tag(controls, "NoMoney",
                 {.key = "Gacha/NoMoney", .at = {0, -304}, .size = {580, 50}, .color = kit::kCoral, .font = 22});
    tooPoor.object().parent()->setActive(false);
    Button& play = kit::button(controls, "PlayButton",
                               {.text = textOf("Gacha/Play", std::to_string(Common::GACHA_PLAY_GAMEMONEY)),
                                .icon = "Icons/money",
                                .at = {0, -404},
                                .size = {420, 104},
                                .font = 32});
    play.onClick(gacha, &GachaController::OnPlay);
    canvas.add<GachaPlayView>({._gachaPlayText = tooPoor.object().parent(), ._gachaPlayButton = play});
    return controls;
}

void addResult(Object& canvas, GachaController& gacha) {
    Object& layer = addWallpaper(canvas, "Result", kit::kNavy);
    layer.setActive(false);
    Sunburst& light = kit::sunburst(layer, "Light", {.at = {0, 150}});
    light.color = kit::kSun.withAlpha(0.7f);

    Object& card = kit::panel(layer, "Card", {.at = {0, 150}, .size = {312, 412}, .outline = 0});
    kit::panel(card, "Ground", {.at = {0, 62}, .size = {270, 250}, .color = kit::kSky, .radius = 10, .outline = 0});
    // Starts inactive, and the animation below merely fades it in. Switching it on is left to the
    // controller, which gets it as _result.
    Object& result = layer.child("Details", {.active = false});
    addConfettiBurst(result.child("Cannon", {.at = {0, 300}}), 70);
    GachaResultAnimationController::Setup parts{
        ._forward = layer,
        ._result = result,
        ._characterImage = kit::picture(card, "Character", {}, {.at = {0, 57}}),
        ._frameImage = kit::picture(card, "Frame", {}),
        ._name = kit::label(card, "Name", {.at = {0, -104}, .size = {264, 44}, .font = 28}),
        .description = kit::label(kit::panel(result, "About", {.at = {0, -222}, .size = {540, 120}, .lip = 6}), "Text",
                                  {.size = {500, 96}, .font = 25}),
        ._newMessageImageObject = kit::picture(result, "New", "Icons/new", {.at = {186, 376}}).object(),
        ._effect = light.object(),
    };
    Object& stars = card.child("Stars", {.at = {0, -160}});
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        const std::string number = std::to_string(rarity);
        const Placement place{.at = {50.f * static_cast<float>(rarity - 3), 0}, .size = {48, 48}};
        // The empty socket lies at the same place as the star and is not handed to the controller,
        // so it still shows where a star is switched off. The stars stand at -100 to 100 in steps
        // of 50.
        kit::picture(stars, "Socket", "Icons/star_empty", place);
        parts._rareList[rarity - 1] = kit::picture(stars, "Star" + number, "Icons/star", place).object();
        Text& caption = kit::tag(result, "Caption" + number,
                                 {.key = "Gacha/Rarity" + number,
                                  .at = {0, 482},
                                  .size = {460, 68},
                                  .color = gloryColor(rarity),
                                  .font = 32});
        // All five captions share one place, so just one may be active at a time. The pill is
        // stored, not the text, so that its background goes with it.
        parts._rareMessageList[rarity - 1] = caption.object().parent();
    }
    kit::button(result, "HomeButton",
                {.label = "Gacha/Home", .at = {-142, -372}, .size = {260, 88}, .color = kit::kSky})
        .onClick(gacha, GachaController::OnHome);
    kit::button(result, "AgainButton", {.label = "Gacha/Again", .at = {142, -372}, .size = {260, 88}})
        .onClick(gacha, &GachaController::OnIdle);

    // Placed on the canvas and not on the layer, because the layer is inactive until there is a
    // result to show.
    auto& controller = canvas.add<GachaResultAnimationController>(parts);
    Object& flash = addWhiteout(layer);
    // The flash starts at full white, which is where the machine's animation ended, so the change
    // of picture is hidden. The card then opens from zero width, and at 0.5 seconds the
    // controller's Rotate runs as the details begin to fade in.
    layer.add<Animator>()
        .state("Appear")
        .alpha(flash, {{0, 1}, {0.3f, 0}})
        .stretch(card, {{0.1f, {0, 1}}, {0.6f, {1.25f, 1.25f}, Ease::OutBack}})
        .at(0.5f, controller, &GachaResultAnimationController::Rotate)
        .alpha(result, {{0.5f, 0}, {0.7f, 1}});
}

} // namespace

void layOutGacha(Object& scene) {
    scene.child("Main Camera").add<Camera>();
    // The order of -1 puts wall and floor behind the machine, which stands in the world between
    // this canvas and the next.
    Object& back = kit::canvas(scene, "BackCanvas", -1);
    addWallpaper(back, "Wall", kit::kSky);
    kit::panel(back, "Floor", {.at = {0, -400}, .size = {660, 360}, .color = kit::kSand, .radius = 0});

    auto& gacha = scene.child("GachaController").add<GachaController>();
    Object& canvas = kit::canvas(scene, "Canvas");
    Object& controls = addControls(canvas, gacha);
    // The machine animates the controls and the flash, so both must exist before it is built.
    addMachine(scene, controls, addWhiteout(canvas));
    addResult(canvas, gacha);
}

} // namespace morvex
