/*
 * Adds points to the play for chains and skills, and shows the score with the rank it has reached.
 * A chain's points come from the weight of its blocks, the character and the combo, and are then
 * multiplied by what the photos give. Skill points go past all of that and set the coins as well.
 */
#include "puzzle/scoring/score.hpp"

#include "engine/ui/text.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/photo_effects.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {
namespace {

void addSkillScore(float points) {
    PuzzleSystemManager& play = currentPlay();
    play.Score += static_cast<int>(points);
    // The coins become the bare score, which drops the bonus that SetChainCoin added for an
    // earlier chain.
    play.GivingCoinValue = play.Score;
}

} // namespace

void ScoreModel::AdditionalScore(const Chain& blockData, int combo) {
    deleteCount = static_cast<int>(blockData.size());
    // Too short a chain scores nothing, and scoreModelScore keeps the value of the chain before.
    // The limit looks at the number of blocks, the score below at their weight.
    if (deleteCount < gameState().SetChainCount) return;
    float weight = 0;
    for (const DragBlockDto& entry : blockData) weight += entry.Block->blockBaseScore;
    scoreModelScore = chainScore(weight, currentPlay().SelectMasterCharacterDto().baseScore, combo);
    // 0 stands for no photo effect, so the score is then left as it is and not wiped out.
    if (const float multiplier = PhotoEffectScore(); multiplier > 0) {
        scoreModelScore = static_cast<int>(static_cast<float>(scoreModelScore) * multiplier);
    }
    currentPlay().Score += scoreModelScore;
}

// From the third block on, each is worth a hundred more than the one before; each combo step adds one per cent.
int ScoreModel::chainScore(float weight, float baseScore, int combo) {
    float total = 0;
    // A weight of 5 and a baseScore of 1 give 100 + 200 + 300 = 600, and a combo of 11 adds 60. A
    // weight below 3 gives 0.
    for (float step = 0; step <= weight - 3; ++step) total += (step + baseScore) * 100;
    return static_cast<int>(total) + static_cast<int>(std::floor((combo - 1) * static_cast<double>(total) / 100));
}

float ScoreModel::PhotoEffectScore() {
    const GameSystemManager& rules = gameState();
    // The effects are added, not multiplied together: 1.5 and 1.2 make 2.7.
    float multiplier = 0;
    if (kChainOfFourEffect.isPresent() && rules.SetChainCount == Common::GIVING_SCORE_CHAIN_PHOTO_EFFECT_COUNT) {
        const std::array byStrength{rules.PhotoEfectScoreUP_W, rules.PhotoEfectScoreUP_W2, rules.PhotoEfectScoreUP_W3};
        multiplier += byStrength.at(currentPlay().Chain4ScoreUp - 1);
    }
    if (kScoreEffect.isPresent()) multiplier += rules.PhotoEfectScoreUp;
    if (kSpecialScoreEffect.isPresent()) multiplier += rules.PhotoEfectScoreUp_sp;
    return multiplier;
}

void ScoreModel::AdditionalBombScore(int deathCount) {
    // Each further block is worth one base score more than the last: 4 blocks give 1 + 2 + 3 + 4 =
    // 10 times the base.
    addSkillScore(static_cast<float>(deathCount * (deathCount + 1) / 2) * Common::BASE_BOMB_SCORE);
}

void ScoreModel::AdditionalDeadLineScore(int deathCount) {
    addSkillScore(static_cast<float>(deathCount) * Common::DEAD_LINE_SCORE_COEFFICIENT);
}

int ScoreModel::GetBonusScore(int score, float bonusScore) {
    // Only full hundreds count: a score of 250 with a bonus of 1.5 gives 2 * 1.5 = 3.
    return score > 0 && bonusScore > 0 ? static_cast<int>(static_cast<float>(score / 100) * bonusScore) : 0;
}

void ScoreView::SetScore(int score) {
    if (std::exchange(score_, score) == score) return;
    parts_.scoreValueText->setText(std::to_string(score));
    parts_.scoreAnimation->play();
}

void ScoreView::update() {
    // Finds the first post above the score and steps back one, so a score equal to a post's
    // already earns it. The posts must be sorted by rising score, and the first must not need more
    // than 0, the score at the start.
    const auto nextPost = std::ranges::upper_bound(Common::Posts, currentPlay().Score, {}, &Common::Post::score);
    parts_.RankText->setText(std::string(std::prev(nextPost)->title));
}

} // namespace morvex
