/*
 * Runs the player's skill through a state machine with the states IDLE, GAME and SKILL_EFFECT.
 * Entering GAME empties the gauge, and while it lasts the score, combo, gauge, coin and life
 * displays are refreshed from the current play on each update. Entering SKILL_EFFECT counts the
 * use, places the chosen skill's effect and starts the voices; the effect itself later hands
 * control back through GameModel. The two small controllers at the end pass attack and fade
 * triggers to the figure's animators.
 */
#include "puzzle/skills/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/common.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/scoring/coins.hpp"
#include "puzzle/scoring/combo.hpp"
#include "puzzle/scoring/score.hpp"
#include "puzzle/skills/gauge.hpp"
#include "puzzle/skills/skill_effects.hpp"
#include "stage/loss/dead_zone.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

struct SkillStart {
    int kind;
    const char* prefab;
    Vec2 position;
    SE_ID sound;
};

// Searched by `kind`, so the order of the rows is free. A skill id without a row counts as no
// skill: nothing is preloaded, and firing it goes straight back to the game.
constexpr SkillStart kSkillStarts[] = {
    {Common::SKILL_ID_BOMB, kBombSkillPrefab, {0, 0}, kSeId_SkillBomb},
    {Common::SKILL_ID_COLOR_CHANGE, kChangeColorSkillPrefab, {0, 0}, kSeId_SkillColorChange},
    {Common::SKILL_ID_DELETE_LINE, kDeleteLineSkillPrefab, {0, -2}, kSeId_SkillDeleteLine},
    {Common::SKILL_ID_BIG_BLOCK, kBigBlockSkillPrefab, {0, 0}, kSeId_SkillBigBlock},
    {Common::SKILL_ID_RAINBOW_BLOCK, kRainbowBlockSkillPrefab, {0, 0}, kSeId_SkillRainbowBlock},
};

constexpr int kSkillItems = 15;
constexpr int kFirstUseVoice = 252;
constexpr int kLastUseVoice = 254;
// The name voices follow the use voices without a gap: 15 items from 255 take up 255 to 269.
constexpr int kFirstNameVoice = 255;

// Answers null when the selected id has no row, so callers must check before they use the result.
const SkillStart* chosenSkill() {
    const auto* skill = std::ranges::find(kSkillStarts, gameState().SelectCharacterSkillId, &SkillStart::kind);
    return skill == std::end(kSkillStarts) ? nullptr : skill;
}

} // namespace

void SelectCharacterController::awake() {
    if (!CheckInstance()) return;
    stateMachine.Add(State::IDLE);
    // The extra SetView on exit shows what changed after the last update, since the displays are
    // not refreshed in the other states.
    stateMachine.Add(
        State::GAME,
        {.enter = [this] { InitializeGame(); }, .update = [this] { SetView(); }, .exit = [this] { SetView(); }});
    stateMachine.Add(State::SKILL_EFFECT, {.enter = [this] { InitializeSkillEffect(); }});
    Stop();
    skillButton->setActive(false);
    // The first use of the skill would otherwise decode its pictures in the middle of the play, and that frame would be
    // late.
    if (const SkillStart* skill = chosenSkill()) preloadPictures(skill->prefab, object());
}

// Hiding the button alone would not last: with a full gauge the next SetView would show it again,
// so the flag has to be cleared too.
void SelectCharacterController::SkillButtonNonActive() {
    skilButtonActiveFlag_ = false;
    skillButton->setActive(false);
}

void SelectCharacterController::InitializeGame() {
    currentPlay().SkillValue = 0;
    skillButton->setActive(false);
}

void SelectCharacterController::SetView() {
    const PuzzleSystemManager& play = currentPlay();
    ScoreView::Instance()->SetScore(play.Score);
    ComboView::Instance()->SetCombo(play.Combo);
    SkillGaugeView::Instance()->SetSkill(play.SkillValue);
    CoinView::Instance()->SetCoin(play.GivingCoinValue);
    LimitLifeView::Instance()->SetLimitLife(play.LimitLife);
    // This only ever shows the button. Hiding it is left to SkillButtonNonActive and to entering
    // GAME or SKILL_EFFECT.
    if (SkillModel::IsMaxSkillGauge() && skilButtonActiveFlag_) skillButton->setActive(true);
}

void SelectCharacterController::InitializeSkillEffect() {
    skillButton->setActive(false);
    ScoreController::Instance()->SetComboInterValReset();
    ++currentPlay().SkillBootCount;

    const SkillStart* skill = chosenSkill();
    // Without an effect there would be nothing to end the skill.
    if (!skill) return after(0, [] { GameModel::Instance()->DispatchGame(); });
    instantiate(skill->prefab, skill->position);
    Sound::PlaySE(skill->sound);
    // What playVoice returns serves as the delay, so the skill's name follows the first voice
    // line.
    after(playVoice(kFirstUseVoice, kLastUseVoice), &SelectCharacterController::SkillNameVoice);
}

void SelectCharacterController::SkillNameVoice() {
    for (int item = 0; item < kSkillItems; ++item) {
        // Item 0 matches "Skill001" and plays voice 255; item 14 matches "Skill015" and plays 269.
        // A name outside that range stays silent.
        if (gameState().SelectSkillIdName == fmt::format("Skill{:03}", item + 1)) playVoice(kFirstNameVoice + item);
    }
}

void CharacterAnimationPointController::AttackPlay() {
    parts_.anm->setTrigger("IsAttack");
    parts_.anmEffect->setTrigger("IsAttack");
}

void CharacterAnimationPointController::FadeOut() {
    parts_.anm->setTrigger("IsFadeOut");
}

void CharacterAnimationPointController::FadeIn() {
    parts_.anm->setTrigger("IsFadeIn");
}

void CharacterAttackPointController::start() {
    object().get<Collider>()->onTrigger(*this, [] { CharacterAnimationPointController::Instance()->AttackPlay(); });
}

} // namespace morvex
