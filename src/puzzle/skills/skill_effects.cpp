/*
 * Carries out a fired skill, from the effect's first animation to the return of the field. Skills
 * with a strength pick one of three animations in start(), and the later steps use the same
 * strength to choose a matching area. Block-dropping skills draw their number of blocks on
 * construction, spawn them in a row and fade out after a set time. Whichever way a skill goes,
 * AnimationComplete has to be reached, because it resumes the game and destroys the effect.
 */
#include "puzzle/skills/skill_effects.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/scoring/score.hpp"
#include "puzzle/skills/character.hpp"

namespace morvex {
namespace {

// Bodies on the very same spot cannot push each other apart.
constexpr float kSpawnSpacing = 0.5f;
constexpr float kDeleteLineInterval = 0.08f;

} // namespace

void SkillEffectController::AnimationComplete() {
    GameModel::Instance()->DispatchGame();
    object().destroy();
}

void SkillEffectController::setTrigger(std::string_view trigger) {
    object().get<Animator>()->setTrigger(trigger);
}

// Strengths 1, 2 and 3 become the indices 0, 1 and 2, which fit the triggers as well as the arrays
// of colliders and areas. Those arrays must keep the same length and order as kStrengthTriggers.
std::optional<std::size_t> SkillEffectController::strengthIndex(int strength) {
    if (strength < 1 || strength > std::ssize(kStrengthTriggers)) return std::nullopt;
    return static_cast<std::size_t>(strength - 1);
}

void SkillEffectController::playStrength(int strength) {
    if (const auto index = strengthIndex(strength)) return setTrigger(kStrengthTriggers[*index]);
    // No animation would ever hand the field back.
    AnimationComplete();
}

// The number of blocks is settled here, once for each effect, so SpawnBlocks and its spacing work
// with a fixed count.
BlockSkillEffectController::BlockSkillEffectController(std::string_view prefab, int least, int most,
                                                       float secondsToFade)
    : prefab_(prefab), blockCount_(randomInt(least, most + 1)), secondsToFade_(secondsToFade) {}

void BlockSkillEffectController::SpawnBlocks() {
    for (int i = 0; i < blockCount_; ++i) {
        // Centres the row on the effect. Three blocks get the offsets -0.5, 0 and 0.5; four get
        // -0.75, -0.25, 0.25 and 0.75.
        const float offset = static_cast<float>(2 * i + 1 - blockCount_) * kSpawnSpacing / 2;
        instantiate(prefab_, object().position + Vec2{offset, 0});
    }
    // The time runs from the spawning, not from the start of the effect.
    after(secondsToFade_, &BlockSkillEffectController::FadeOut);
}

RainbowBlockSkillEffectController::RainbowBlockSkillEffectController()
    : BlockSkillEffectController(PrefabsManager::RainbowBlock, gameState().RainbowBlockSkillValue,
                                 gameState().RainbowBlockSkillValue2, 1.2f) {}

BigBlockSkillEffectController::BigBlockSkillEffectController()
    : BlockSkillEffectController(PrefabsManager::BigBlock, gameState().BigBlockSkillValue,
                                 gameState().BigBlockSkillValue2, 3) {}

BombSkillEffectController::BombSkillEffectController()
    : BlockSkillEffectController(PrefabsManager::BombBlock, gameState().BombBlockSkillValue,
                                 gameState().BombBlockSkillValue2, 2) {}

void ChangeColorSkillEffectController::start() {
    playStrength(gameState().ChangeColorSkillValue);
}

// Reads the strength again rather than keeping it from start(). Outside 1 to 3 it does nothing, as
// playStrength has then already ended the skill.
void ChangeColorSkillEffectController::AnimationChangeColor() {
    if (const auto index = strengthIndex(gameState().ChangeColorSkillValue)) colliders_[*index]->setActive(true);
}

void DeleteLineSkillEffectController::start() {
    playStrength(strength());
}

// The base class takes its strength from the skill's master record, while the derived class
// overrides this with a value from the game state. Both start() and the erasing step go through
// this method, so animation and area agree.
int DeleteLineSkillEffectController::strength() const {
    return MasterCharacterSkillMaster::record().skillValue;
}

// Break is virtual and answers the number of erased blocks, from which the score is worked out. An
// override must therefore pass that count on.
void DeleteLineSkillEffectController::AnimationChangeColor() {
    if (const auto index = strengthIndex(strength())) ScoreModel::AdditionalDeadLineScore(Break(areas_[*index]));
}

// The area is looked up at the moment of the call, so blocks that have fallen into the band since
// the skill began are included.
int DeleteLineSkillEffectController::Break(const Rect& area) {
    return eraseBySkill(physics::objectsInRect(area.min, area.max), Common::BLOCK_TYPE_NORMAL, kDeleteLineInterval,
                        "ade");
}

void DeleteLineSkillEffect2Controller::start() {
    // Without a strength there is no animation, and nothing would bring her back.
    if (strengthIndex(strength())) {
        // The figure beside the field fades out while the effect's own sprite takes on the picture
        // of the selected character, so she seems to move from one place to the other.
        CharacterAnimationPointController::Instance()->FadeOut();
        character_->picture = currentPlay().SelectMasterCharacterDto().middleSizeFilePath;
    }
    // Needed in either case: it starts the animation, or ends the skill at once when the strength
    // is out of range.
    DeleteLineSkillEffectController::start();
}

int DeleteLineSkillEffect2Controller::strength() const {
    return gameState().DeleteLineSkillValue;
}

// Once for all: a copy for each block, begun in the same instant, would only be louder.
int DeleteLineSkillEffect2Controller::Break(const Rect& area) {
    const int erased = DeleteLineSkillEffectController::Break(area);
    if (erased > 0) Sound::PlaySE_Skill_DeleteLine_DeleteBlock();
    return erased;
}

// Undoes the FadeOut from start(). The figure stays faded until this is called, so an animation
// that sends her through the band must also call it.
void DeleteLineSkillEffect2Controller::CharacterComeBack() {
    CharacterAnimationPointController::Instance()->FadeIn();
}

} // namespace morvex
