/*
 * Plays the field by turning each look at the screen into at most one touch move. playStage checks
 * the play's state and calls step until the play is cleared, ends or runs out of time. On one view
 * of the blocks, step tries the skill, a bomb, a chain and a shake in that order, then rests. The
 * habits set the pace and tell bestChain what to look for.
 */
#include "bot/field_player.hpp"

#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "foundation/text/text.hpp"

#include <ranges>

namespace morvex::bot {
namespace {

constexpr double kGlance = 0.1;
constexpr float kBlastReach = 140;
// A heap this large is in danger soon; one much larger would spill over if it were shaken.
constexpr std::size_t kCrowded = 22;
constexpr std::size_t kTooFullToShake = 30;

bool isBomb(const Block& block) {
    return block.type == Common::BLOCK_TYPE_BOMB;
}

} // namespace

Habits habitsFor(int stage) {
    Habits habits;
    const auto& targets = masterRecord<StageMasterRecord>(stage);
    for (std::size_t k = 0; k < targets.clearStressID.size(); ++k) {
        // A slot with a count of zero asks for nothing: IDs 3 and 5 with counts 10 and 0 leave
        // only kind 3.
        if (targets.clearStressDeleteNum[k] > 0) habits.chains.targetKinds.push_back(targets.clearStressID[k]);
    }
    return habits;
}

bool FieldPlayer::playStage(double timeLimit) {
    for (const double end = clocks().realNow() + timeLimit; clocks().realNow() < end; step()) {
        const auto play = game_.play();
        if (!play) return false;
        // Checked before the state, so a clear counts whatever state the play has moved on to.
        if (play->cleared) return true;
        if (play->state != "READY" && play->state != "GAME" && play->state != "SKILL_EFFECT") return false;
    }
    return false;
}

void FieldPlayer::step() {
    const auto play = game_.play();
    const auto blocks = game_.blocks();
    const bool moved =
        play && play->state == "GAME" && (fireSkill() || tapBomb(blocks) || drawChain(blocks) || shake(blocks));
    game_.seconds(moved ? habits_.betweenMoves : kGlance);
}

bool FieldPlayer::fireSkill() {
    const auto button = habits_.firesSkill ? game_.button("SkillButton") : std::nullopt;
    if (!button || button->label != textOf("Main/FireSkill")) return false;
    game_.tap(button->at);
    return true;
}

bool FieldPlayer::tapBomb(const std::vector<Block>& blocks) {
    // Other bombs don't count towards the three. With blocks at 60, 100 and 140 pixels the bomb is
    // left alone, since the last is just out of reach.
    const auto isWorthIt = [&](const Block& bomb) {
        const auto isCaught = [&](const Block& block) {
            return !isBomb(block) && distance(block.at, bomb.at) < kBlastReach;
        };
        return isBomb(bomb) && bomb.landed && std::ranges::count_if(blocks, isCaught) >= 3;
    };
    const auto bomb = std::ranges::find_if(blocks, isWorthIt);
    if (bomb == blocks.end()) return false;
    game_.tap(bomb->at);
    return true;
}

bool FieldPlayer::drawChain(const std::vector<Block>& blocks) {
    const auto chain = bestChain(blocks, habits_.chains);
    if (chain.empty()) return false;
    trace(chain);
    // trace leaves the finger down, so the chain ends only here.
    game_.up();
    return true;
}

bool FieldPlayer::shake(const std::vector<Block>& blocks) {
    // Heaps of 22 to 29 blocks are shaken, and only after drawChain has found nothing.
    const bool helps = habits_.shakes && blocks.size() >= kCrowded && blocks.size() < kTooFullToShake;
    const auto button = helps ? game_.button("ShakeButton") : std::nullopt;
    if (button) game_.tap(button->at);
    return button.has_value();
}

void FieldPlayer::trace(const std::vector<Block>& chain) {
    game_.down(placeNow(chain.front()));
    for (const Block& block : chain | std::views::drop(1)) {
        game_.move(placeNow(block));
        game_.seconds(habits_.perBlock);
    }
}

// Blocks carry no number, so the eye takes the nearest one that looks the same.
Vec2 FieldPlayer::placeNow(const Block& block) const {
    const auto blocks = game_.blocks();
    const auto unlikeness = [&](const Block& other) {
        // Pairs compare the kind first: a block of the same kind 50 pixels away beats one of
        // another kind 5 pixels away.
        return std::pair(other.kind != block.kind, distance(other.at, block.at));
    };
    return blocks.empty() ? block.at : std::ranges::min(blocks, {}, unlikeness).at;
}

} // namespace morvex::bot
