/*
 * Builds the effects of a play from swelling pictures, particle bursts and loose pieces, and
 * registers each builder under a prefab name. The explosions mix the helpers addSwellingFlash,
 * addSparks and addSmoke with their own colours and sizes. What ends them differs: addSparks
 * attaches a ParticleCommon, while the two effects with smoke call Death on their controller from
 * a timed animation. Fireworks form a chain, in which the launcher names the rocket's prefab and
 * the rocket names the burst's.
 */
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "puzzle/decor/effects.hpp"
#include "scenes/kit/palette.hpp"
#include "scenes/play/templates.hpp"

namespace morvex {
namespace {

using namespace kit;

// These two names are handed to controllers as well as to defineTemplate, and both uses must agree
// or a rocket or its burst cannot be found.
constexpr char kRocketPrefab[] = "Prefabs/Effect/Hanabi";
constexpr char kRocketBurstPrefab[] = "Prefabs/Effect/HanabiBurst";
constexpr Color kFlame = Color::hex(0xff8a3c);

// Flashes and smoke take order 1 and everything else the default 2, which keeps sparks and pieces
// in front of them.
Sorting inFront(int order = 2) {
    return {"Foreground", order};
}

// The width is the one reached at the end, and the time covers the whole swell: a flash of width
// 1.2 and 0.18 seconds starts 0.36 wide and is gone after 0.18 seconds.
struct Flash {
    Picture picture;
    Color color;
    float width;
    float seconds = 0.3f;
};

/// A picture that swells and fades.
void addSwellingFlash(Object& effect, const Flash& look) {
    // Each flash gets a child with its own animator, so one effect can hold several that run for
    // different times.
    Object& flash = effect.child("Flash", {.size = uniform(look.width)});
    flash.add<Sprite>({.picture = look.picture, .sorting = inFront(1), .color = look.color});
    // The picture stays opaque for the first 35 percent of its time, 0.105 of 0.3 seconds, and
    // then fades. At the end it is only switched off; removing the effect is left to others.
    flash.add<Animator>()
        .state("Swell")
        .scale(flash, {{0, 0.3f}, {look.seconds, 1, Ease::OutCubic}})
        .alpha(flash, {{look.seconds * 0.35f, 1}, {look.seconds, 0}})
        .active(flash, {{0, true}, {look.seconds, false}});
}

/// Pieces that fly up to `reach` in all directions and sink. The effect is removed some time after them.
void addSparks(Object& effect, Picture picture, std::vector<Color> colors, int count, float reach) {
    // With a drag that takes this share of the speed each second, a piece comes to rest after
    // speed / drag. Multiplying by kDrag thus turns a distance into a starting speed: a reach of
    // 1.2 gives speeds from 2.4 to 6 and paths from 0.48 to 1.2, before gravity. Using the
    // constant in both places keeps the reach right when the drag is changed.
    constexpr float kDrag = 5;
    effect.add<Particles>({.picture = std::move(picture),
                           .sorting = inFront(),
                           .colors = std::move(colors),
                           .burst = count,
                           .life = {0.4f, 0.75f},
                           .speed = {reach * kDrag * 0.4f, reach * kDrag},
                           .size = {0.24f, 0.44f},
                           .growth = 0.5f,
                           .spin = {-360, 360},
                           .gravity = {0, -4},
                           .drag = kDrag});
    effect.add<ParticleCommon>();
}

// Unlike addSparks, this attaches nothing that ends the effect, so the caller has to. The upward
// gravity makes the smoke rise.
void addSmoke(Object& effect, std::vector<Color> colors) {
    effect.child("Smoke").add<Particles>({.picture = "Effects/Smoke",
                                          .sorting = inFront(1),
                                          .colors = std::move(colors),
                                          .burst = 7,
                                          .life = {0.35f, 0.65f},
                                          .speed = {1.5f, 3.5f},
                                          .size = {0.4f, 0.7f},
                                          .growth = 1.7f,
                                          .spin = {-90, 90},
                                          .gravity = {0, 4},
                                          .drag = 5});
}

void buildVanish(Object& effect) {
    addSwellingFlash(effect, {"Effects/Burst", kWhite, 1.2f, 0.18f});
    addSwellingFlash(effect, {"Effects/Ring", kSun, 1.5f});
    addSparks(effect, "Effects/Star", {kSun, kCoral, kSky}, 8, 1.2f);
}

void buildBigExplosion(Object& effect) {
    addSwellingFlash(effect, {"Effects/Burst", kSun, 2.1f});
    addSwellingFlash(effect, {"Effects/Ring", kCoral, 2.8f, 0.4f});
    addSparks(effect, "Effects/Star", {kSun, kFlame}, 12, 2);
}

void buildRainbowExplosion(Object& effect) {
    // The rings shrink by 0.45 a turn: coral 2.4 wide, sun 1.95, sky 1.5. All last equally long,
    // so they stay nested as they swell.
    for (float width = 2.4f; const Color color : {kCoral, kSun, kSky}) {
        addSwellingFlash(effect, {"Effects/Ring", color, width, 0.4f});
        width -= 0.45f;
    }
    addSparks(effect, "Effects/Heart", blockColors(), 10, 1.6f);
}

void buildBombExplosion(Object& effect) {
    addSwellingFlash(effect, {"Effects/Burst", kFlame, 2.2f});
    addSwellingFlash(effect, {"Effects/Burst", kSun, 1.3f, 0.22f});
    addSmoke(effect, {kFlame, kSun, Color::hex(0x6b6480)});
    // Burn moves nothing and serves as a timer. Its 0.7 seconds outlast the longest smoke, 0.65,
    // and both flashes; shorten it and the smoke is cut off.
    effect.add<Animator>().state("Burn").at(0.7f, effect.add<BombExplosionEffectController>(),
                                            &BombExplosionEffectController::Death);
}

void buildColorChange(Object& effect) {
    addSwellingFlash(effect, {"Effects/Ring", kWhite, 1.2f});
    addSparks(effect, "Effects/Spark", {kWhite, kSun}, 5, 0.8f);
}

void buildLastExplosion(Object& effect) {
    addSwellingFlash(effect, {"Effects/Burst", kCoral, 3.2f, 0.4f});
    addSmoke(effect, {kMist, kWhite});
    // The same timer as in buildBombExplosion, with the same margin over the smoke; the flash here
    // takes 0.4 seconds.
    effect.add<Animator>().state("Crash").at(0.7f, effect.add<ExplosionEffectController>(),
                                             &ExplosionEffectController::Death);
}

// This is the debris that finishBlock names in a block's setup. The pieces have bodies but no
// colliders, so they pass through blocks and walls. The controller is added after them and is
// given no list of them.
void buildDebris(Object& debris) {
    for (const char* icon : {"anger", "sweat", "mail", "phone", "pencil", "coffee"}) {
        Object& piece = debris.child("Piece", {.size = uniform(0.45f)});
        piece.add<Sprite>({.picture = std::string("Icons/") + icon, .sorting = inFront()});
        piece.add<Body>();
    }
    debris.add<ExplosionCharacterController>();
}

void buildRocket(Object& rocket) {
    Object& head = rocket.child("Image");
    head.add<Sprite>({.picture = "Effects/Star", .sorting = inFront(), .color = kSun});
    // The trail leaves within 8 degrees either side of 270. At 24 sparks a second that live at
    // most 0.4 seconds, about ten are in the air at once.
    rocket.add<Particles>({.picture = "Effects/Spark",
                           .sorting = inFront(),
                           .colors = {kSun, kFlame},
                           .rate = 24,
                           .life = {0.25f, 0.4f},
                           .speed = {1.5f, 2.5f},
                           .direction = {262, 278},
                           .size = {0.2f, 0.35f}});
    rocket.add<HanabiController>({.imgTransform = head, .explosionPrefab = kRocketBurstPrefab});
}

void buildRocketBurst(Object& burst) {
    // Picked once per build and copied out of the temporary list, so that the sparks and the stars
    // of one burst match. It is listed twice below, which with an even pick gives it about 29 of
    // the 44 sparks.
    const Color color = randomOf(blockColors());
    burst.add<Particles>({.picture = "Effects/Spark",
                          .sorting = inFront(),
                          .colors = {color, color, kSun},
                          .burst = 44,
                          .life = {0.8f, 1.3f},
                          .speed = {3, 6},
                          .size = {0.35f, 0.55f},
                          .growth = 0.4f,
                          .gravity = {0, -1.5f},
                          .drag = 3});
    for (int i = 0; i < 4; ++i) {
        Object& star = burst.child("Star");
        star.add<Sprite>({.picture = "Effects/Star", .sorting = inFront(), .color = color, .pixelsPerUnit = 180});
        star.add<Body>({.mass = 2});
    }
    burst.add<ExplosionCharacterController>();
}

} // namespace

// Returns a new list on each call, so a caller may move it into a particle setup, as
// buildRainbowExplosion does.
std::vector<Color> blockColors() {
    return {Color::hex(0xff7b7b), Color::hex(0x5ab4ff), Color::hex(0xffd54a), Color::hex(0x6fdc8c),
            Color::hex(0xc792f5), Color::hex(0xffa552), Color::hex(0x7fe3e0)};
}

// The five points lie level with the launcher and spread evenly about its middle. They exist
// before the controller is added, which is told only the prefab and the time.
// defineEffectTemplates must have run before a rocket is made.
HanabiPointController& addFireworkLauncher(Object& parent, float y, float secondsBetweenRockets) {
    Object& launcher = parent.child("HanabiPoint", {.at = {0, y}});
    for (const float x : {-2.3f, -1.2f, 0.f, 1.2f, 2.3f}) launcher.child("Point", {.at = {x, 0}});
    return launcher.add<HanabiPointController>({.character = kRocketPrefab, .maxVal = secondsBetweenRockets});
}

void defineEffectTemplates() {
    scenes().defineTemplate(PrefabsManager::AirExplosionPrefab, buildVanish);
    scenes().defineTemplate(PrefabsManager::BigExplosionPrefab, buildBigExplosion);
    scenes().defineTemplate(PrefabsManager::RainbowExplosionPrefab, buildRainbowExplosion);
    scenes().defineTemplate(PrefabsManager::BombExplosionPrefab, buildBombExplosion);
    scenes().defineTemplate(PrefabsManager::ChangeColorExplosionPrefab, buildColorChange);
    scenes().defineTemplate(PrefabsManager::LastExplosionPrefab, buildLastExplosion);
    scenes().defineTemplate(PrefabsManager::DebrisPrefab, buildDebris);
    scenes().defineTemplate(kRocketPrefab, buildRocket);
    scenes().defineTemplate(kRocketBurstPrefab, buildRocketBurst);
}

} // namespace morvex
