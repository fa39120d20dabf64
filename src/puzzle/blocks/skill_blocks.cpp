/*
 * Gives the big and the rainbow block their values. StartLogic sets type, base score and coin
 * value and then enters State::BLOCK, while InitializeBlock makes the block solid.
 */
#include "puzzle/blocks/skill_blocks.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {
namespace {

// Linking takes the larger reach of two blocks, so a big block also links to one whose own reach
// would be too short.
constexpr float kBigBlockReach = 4;

} // namespace

// A play has one skill, so no colour change ever meets the blocks of another skill.
void SkillBlockController::onTrigger(Object& other) {
    if (other.name == kHeroineName) stateMachine.SetState(State::BLOCK);
}

void BigBlockController::StartLogic() {
    setKind(randomOf(currentPlay().fixedBlockSpriteList).first);
    blockType = Common::BLOCK_TYPE_BIG;
    distance = kBigBlockReach;
    blockBaseScore = Common::BLOCK_TYPE_BASE_SCORE_VALUE_BIG;
    blockBaseCoinValue = Common::BLOCK_TYPE_BASE_COIN_VALUE_BIG;
    stateMachine.SetState(State::BLOCK);
}

void BigBlockController::InitializeBlock() {
    makeSolid();
    body().addForce({randomFloat(0, -150), 0});
}

void BigBlockController::OnAnimationFinish() {
    // A block that died while appearing must not be put back into State::BLOCK.
    if (isAlive()) stateMachine.SetState(State::BLOCK);
}

void BigBlockController::Death(int lblockType, float delayTime, std::string) {
    // The caller's string is dropped; the base class gets this one on every big block's death.
    BlockController::Death(lblockType, delayTime, "biguwa");
}

void RainbowBlockController::StartLogic() {
    spriteNumber = Common::RAINBOW_SPRITE_NUMBER;
    blockType = Common::BLOCK_TYPE_RAINBOW;
    blockBaseScore = Common::BLOCK_TYPE_BASE_SCORE_VALUE_RAINBOW;
    blockBaseCoinValue = Common::BLOCK_TYPE_BASE_COIN_VALUE_RAINBOW;
    stateMachine.SetState(State::BLOCK);
}

} // namespace morvex
