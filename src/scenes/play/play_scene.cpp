/*
 * Builds the scene "Main" and registers it with the block, effect and skill templates. buildMain
 * goes from the field to the HUD and the ready card, then adds the controllers, which take
 * references to those objects, and joins buttons to controllers once both exist. The shared
 * controllers sit on one object, "GameController", apart from the panels that get hidden. The
 * helpers return what later steps need: the ready card, for example, first receives the photo
 * slots and then goes on to the stage panels.
 */
#include "scenes/play/play_scene.hpp"

#include "engine/animation/animator.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/common.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/bomb.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/skills/character.hpp"
#include "puzzle/skills/gauge.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/play/field.hpp"
#include "scenes/play/hud.hpp"
#include "scenes/play/templates.hpp"
#include "scenes/stage/stage_panels.hpp"
#include "stage/ready_controller.hpp"
#include "stage/stage_clear.hpp"

namespace morvex {
namespace {

using namespace kit;

// At twice their size, so that they stay sharp while they roll.
std::vector<Picture> blockPictures() {
    // Entry 0 comes first and the loop starts at 1, so a picture's index equals its kind: kind 3
    // is pictures[3].
    std::vector<Picture> pictures{"Blocks/Stress_0"};
    for (int kind = 1; kind <= Common::kStressKinds; ++kind) pictures.emplace_back(Common::LargeStressPicture(kind));
    return pictures;
}

void addChainLine(Object& scene, Object& controllers) {
    constexpr float kLineWidth = 21;
    Object& lines = canvas(scene, "LineCanvas", 1);
    controllers.add<DrawLineView>(
        std::vector<Ref<Line>>{lines.add<Line>({.width = kLineWidth, .color = kSun.withAlpha(0.85f)}),
                               lines.add<Line>({.width = kLineWidth / 2, .color = kWhite})});
}

Object& addClearFireworks(Object& scene) {
    Object& fireworks = scene.child("StageClearHanabi");
    // A launcher waits for OnPlay, so it is called while the scene is built; the object returned
    // is the one that StageClearController and the stage panels receive.
    addFireworkLauncher(fireworks, -2.5f, 0.25f).OnPlay();
    return fireworks;
}

/// The card with the stage's targets, then the two calls that start the day. Answers with the card.
Object& addReadyPanel(Object& canvas, Object& controllers) {
    Object& ready = canvas.child("Puzzle_StartPanel", {.size = kScreenSize});
    Object& veil = shade(ready, "Shade", 0.5f);
    Object& card = panel(ready, "Card", {.size = {560, gameState().EventMode ? 560.f : 440.f}, .radius = 26, .lip = 8});
    Object& burst = picture(ready, "Burst", "Effects/Burst", {.size = {560, 560}}).object();
    burst.tint = kSun;
    Object& getSet =
        label(ready, "GetSet", {.key = "Main/Ready/GetSet", .font = 72, .color = kWhite, .outline = 8}).object();
    Object& go = label(ready, "Go", {.key = "Main/Ready/Go", .font = 110, .color = kCoral, .outline = 10}).object();

    // The times must rise in this order, since the keys below follow them. kGo comes from
    // ReadyController so that the picture changes with the call timed there; it has to stay above
    // 2.8, or "GetSet" would be switched off before it is switched on.
    constexpr float kGetSet = 2.8f;
    constexpr float kGo = ReadyController::kStartCallSeconds;
    constexpr float kEnd = kGo + 0.7f;
    // Runs on the "IsPlay" trigger. The card slides in from 640 between 0.1 and 0.5 s, leaves from
    // 2.55 s and is switched off at 2.8 s, just as "GetSet" appears. The ReadyController goes on
    // the controllers object, which stays active, and hears of the end through onExit.
    ready.add<Animator>()
        .state("Ready")
        .on("IsPlay")
        .alpha(veil, {{kGo, 1}, {kEnd, 0}})
        .moveX(card, {{0.1f, 640}, {0.5f, 0, Ease::OutBack}, {kGetSet - 0.25f, 0}, {kGetSet, -640, Ease::InBack}})
        .active(card, {{0, true}, {kGetSet, false}})
        .active(getSet, {{0, false}, {kGetSet, true}, {kGo, false}})
        .scale(getSet, {{kGetSet, 0.3f}, {kGetSet + 0.2f, 1, Ease::OutBack}, {kGo, 1.1f}})
        .active(go, {{0, false}, {kGo, true}})
        .scale(go, {{kGo, 2.2f}, {kGo + 0.15f, 1, Ease::OutBack}, {kEnd - 0.15f, 1.05f}, {kEnd, 0, Ease::InQuad}})
        .scale(burst, {{kGo, 0}, {kGo + 0.2f, 1, Ease::OutBack}, {kEnd - 0.15f, 1.05f}, {kEnd, 0, Ease::InQuad}})
        .rotate(burst, {{kGo, 0}, {kEnd, 25}})
        .onExit(controllers.add<ReadyController>(ready), &ReadyController::AnimationComplete);
    return card;
}

void addTestButtons(Object& hud, PuzzleSystemManager& manager) {
    if (!settings().flag("developer")) return;
    button(hud, "TestSkillMaxButton",
           {.label = "Main/Test/SkillMax", .at = {-30, 404}, .size = {120, 60}, .color = kMist, .font = 18})
        .onClick(manager, &PuzzleSystemManager::OnTestSkillMax);
    button(hud, "TestGamePlayButton",
           {.label = "Main/Test/Lose", .at = {96, 404}, .size = {120, 60}, .color = kMist, .font = 18})
        .onClick(manager, &PuzzleSystemManager::OnTestGamePlay);
}

void buildMain(Object& scene) {
    addSceneSound(scene);
    Object& camera = scene.child("MainCamera").add<Camera>(fieldCameraStyle()).object();
    Object& controllers = scene.child("GameController");
    const Field field = addField(scene, controllers);
    addChainLine(scene, controllers);

    Object& ui = canvas(scene, "UICanvas", 10);
    Hud hud = addHud(ui, controllers);
    Object& startCard = addReadyPanel(ui, controllers);

    // The setup comes from addHud with its displays; the block pictures have to be in it before
    // the manager is constructed from it.
    hud.manager.blockSprites = blockPictures();
    auto& manager = controllers.add<PuzzleSystemManager>(hud.manager);
    // The event card is 560 high and ends at -280, so frames 112 high around -195 reach down to
    // -251 and fit. The usual card of 440 would end at -220.
    manager.SetPhotoStartImage = addPhotoSlots(startCard, -195);
    Object& fireworks = addClearFireworks(scene);
    controllers.add<GameDragController>();
    controllers.add<StageClearController>({.stageClearHanabi = fireworks, .skillButton = {hud.skill, hud.shake}});
    controllers.add<BombBlockTouchController>();
    controllers.add<SelectCharacterController>(hud.skill.object());

    hud.skill.onClick(manager, &PuzzleSystemManager::OnSkillEffectBegin);
    // The result of get is dereferenced, so a SkillGaugeView must already be on the controllers;
    // addHud, which puts its views there, has to run first.
    hud.skill.onClick(*controllers.get<SkillGaugeView>(), &SkillGaugeView::OnButtonSkillFlash);
    hud.shake.onClick(controllers.add<WakuController>(field.frame), &WakuController::OnShake);
    hud.shake.onClick(manager, &Sound::PlaySE_Shake);
    addTestButtons(hud.panel, manager);

    addStagePanels({.scene = scene,
                    .controllers = controllers,
                    .mainCamera = camera,
                    .deadZone = field.deadZone,
                    .canvas = ui,
                    .hud = hud.panel,
                    .pauseButton = hud.pause,
                    .startCard = startCard,
                    .fireworks = fireworks});
    scene.add<TextsAhead>();
    // The first chain, bomb or clear would else decode their pictures in the middle of a frame.
    for (const char* effect : {PrefabsManager::AirExplosionPrefab, PrefabsManager::BombExplosionPrefab,
                               PrefabsManager::BigExplosionPrefab, PrefabsManager::RainbowExplosionPrefab,
                               PrefabsManager::ChangeColorExplosionPrefab, PrefabsManager::LastExplosionPrefab}) {
        preloadPictures(effect, scene);
    }
}

} // namespace

std::vector<Ref<Image>> addPhotoSlots(Object& parent, float y) {
    // Outside an event the row is inactive but its slots still exist, so the result has
    // kPhotoSlots entries either way.
    Object& row = parent.child("Photos", {.at = {0, y}, .active = gameState().EventMode});
    std::vector<Ref<Image>> slots;
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        // The integer division centres an odd number of slots: five give -196, -98, 0, 98 and 196.
        // An even number would sit half a step to the left.
        Object& frame = well(row, "Slot", {static_cast<float>(slot - kPhotoSlots / 2) * 98, 0}, {88, 112});
        slots.emplace_back(picture(frame, "Photo", {}, {.size = {75, 100}}));
    }
    return slots;
}

void definePlay() {
    // buildMain is handed over, not called, so EventMode and the developer flag are read when the
    // scene is built.
    scenes().defineScene("Main", buildMain);
    defineBlockTemplates();
    defineEffectTemplates();
    defineSkillTemplates();
}

} // namespace morvex
