/*
 * Carries a block through its life. It starts in MOVE as a weightless trigger that slides along
 * the x axis; touching the heroine switches it to BLOCK, whose enter step makes it solid and
 * pushes it off. Death takes it out of play at once, DeathAnimation shows the burst, and
 * DeadDestroy hands the object to the respawn controller. Because blocks are pooled, whatever one
 * life changes has to be set again before the next.
 */
#include "puzzle/blocks/block_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/clock.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/announcement.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/skills/gauge.hpp"

namespace morvex {
namespace {

constexpr float kSlideSpeed = 5;
constexpr float kBurstSeconds = 0.3f;
constexpr int kLossTune = 8;
// One channel for all deaths, so that a long chain patters instead of swelling.
constexpr int kDeathChannel = 3;

struct BlockSize {
    float scale;
    float scaleAsChainEnd;
    float reach;
};

// The row is chosen by the size flag, and a flag outside 0 to 3 makes at() throw.
const BlockSize& blockSize() {
    static constexpr std::array<BlockSize, 4> kBySizeFlag{{{1.0f, 0.8f, Common::BLOCK_DISTANCE},
                                                           {1.2f, 1.0f, Common::BLOCK_DISTANCE},
                                                           {1.0f, 0.8f, Common::BLOCK_DISTANCE},
                                                           {0.8f, 0.8f, Common::SMALL_BLOCK_DISTANCE}}};
    return kBySizeFlag.at(gameState().BlockSizeNumFlag);
}

std::string_view explosionOf(int deathKind) {
    switch (deathKind) {
    case Common::BLOCK_TYPE_BIG: return PrefabsManager::BigExplosionPrefab;
    case Common::BLOCK_TYPE_RAINBOW: return PrefabsManager::RainbowExplosionPrefab;
    case Common::BLOCK_TYPE_BOMB: return PrefabsManager::BombExplosionPrefab;
    case Common::BLOCK_TYPE_LAST: return PrefabsManager::LastExplosionPrefab;
    default: return PrefabsManager::AirExplosionPrefab;
    }
}

} // namespace

void BlockController::awake() {
    stateMachine.Add(State::MOVE, {.update = [this] { UpdateMove(); }});
    stateMachine.Add(State::BLOCK, {.enter = [this] { InitializeBlock(); }});
    parts_.collider->onTrigger(*this, &BlockController::onTrigger);
    parts_.collider->onCollision(*this, &BlockController::onCollision);
    AwakeLogic();
}

// Repeats the parts of awake and start that belong to a single life. The states and collider
// handlers are registered in awake alone, so they are not added a second time.
void BlockController::OnTakenFromPool() {
    AwakeLogic();
    begin();
}

void BlockController::OnReturnedToPool() {
    alive_ = false;
    // Death switched the collider off; without this the next life could not touch anything.
    parts_.collider->setEnabled(true);
}

void BlockController::AwakeLogic() {
    parts_.body->setGravityScale(0);
    parts_.collider->setTrigger(true);
    OffMaker();
}

void BlockController::begin() {
    alive_ = true;
    fixedFlag_ = false;
    blockNumber = currentPlay().GetBlockUniqueNumber();
    StartLogic();
    // Comes after StartLogic because the size depends on blockType, which an override may have set
    // there.
    restoreSize();
}

void BlockController::StartLogic() {
    stateMachine.SetState(State::MOVE);
    setKind(randomOf(currentPlay().fixedBlockSpriteList).first);
    distance = blockSize().reach;
    // Remembers the newest kind, which onTrigger gives to blocks that meet the colour change.
    currentPlay().CheckSprites = spriteNumber;
    announceStress(spriteNumber);
}

void BlockController::setKind(int kind) {
    spriteNumber = kind;
    parts_.spriteRenderer->picture = currentPlay().blockSprite(kind);
}

void BlockController::UpdateMove() {
    // A block that dies while still sliding stops where it is.
    if (alive_) object().position.x += kSlideSpeed * clocks().delta();
}

void BlockController::makeSolid() {
    parts_.body->setGravityScale(Common::BLOCK_DEFAULT_GRAVITY_SCALE);
    parts_.collider->setTrigger(false);
}

// Runs on entering State::BLOCK. Weight and solidity come before the push, so the block is already
// a full body when it flies off; the sideways force is random within the two limits.
void BlockController::InitializeBlock() {
    makeSolid();
    parts_.body->addForce({randomFloat(Common::ADD_FORCE_LEFT_BLOCK_ATTACK, Common::ADD_FORCE_RIGHT_BLOCK_ATTACK),
                           Common::ADD_FORCE_BLOCK_ATTACK});
}

void BlockController::onTrigger(Object& other) {
    if (other.name == kHeroineName) {
        parts_.spriteRenderer->sorting.layer = kForwardBlockLayer;
        Sound::PlaySE_Avoid();
        stateMachine.SetState(State::BLOCK);
    } else if (other.tag == kChangeColorTag) {
        instantiate(PrefabsManager::ChangeColorExplosionPrefab, object().position);
        // The block takes the kind announced last, picture included.
        setKind(currentPlay().CheckSprites);
    } else if (other.name == kPitchZoneName && fixedFlag_) {
        // The zones count only for a block that has landed, so one flying through does not change
        // the music. The flag lets this block set the 1.2 pitch once, while the other zone sets
        // 1.5 at every touch.
        if (!std::exchange(pitchWakuFlag_, true)) SoundSystemManager::SetPitchBgm(1.2f);
    } else if (other.name == kPinchZoneName && fixedFlag_) {
        SoundSystemManager::SetPitchBgm(1.5f);
    }
}

void BlockController::onCollision(Object& other) {
    if (other.tag == kBlockTag || other.tag == kFrameTag) fixedFlag_ = true;
    if (other.tag != kBinTag) return;
    // Death ignores a block that is already dead, but the lines below still run for it.
    Death(Common::BLOCK_TYPE_LAST, 0, "uwaaaaa");
    if (GameDragController::Instance()->ClearChackFlag) return;
    // Only the block that finds the flag unset starts the tune; others falling after it find it
    // set.
    if (!std::exchange(gameState().GameContinueFlag, true)) playMusic(kLossTune);
}

void BlockController::Death(int lblockType, float delayTime, std::string lseString) {
    // The exchange lets the first call through and turns away later ones, so overlapping chains
    // and skills cannot kill a block twice.
    if (!std::exchange(alive_, false)) return;
    // Blocks lost in the bin do not count for the skill.
    if (lblockType != Common::BLOCK_TYPE_LAST) SkillModel::SetBlockCount();
    explosionBlockType_ = lblockType;
    seString_ = std::move(lseString);
    parts_.collider->setEnabled(false);
    parts_.body->setGravityScale(0);
    // Together with the missing weight and collider, this holds the block in place until its
    // delayed burst.
    parts_.body->setVelocity({});
    OffMaker();
    if (delayTime > 0) {
        after(delayTime, &BlockController::DeathAnimation);
    } else {
        DeathAnimation();
    }
}

void BlockController::DeathAnimation() {
    parts_.spriteAnm->setTrigger("IsDead");
    if (!seString_.empty()) SoundSystemManager::PlaySe(seString_, kDeathChannel);
    instantiate(explosionOf(explosionBlockType_), object().position);
    // A normal burst keeps the object for 0.3 seconds so that the animation can be seen. In the
    // bin the scattered pieces take its place, and it goes at once.
    if (explosionBlockType_ != Common::BLOCK_TYPE_LAST) return after(kBurstSeconds, &BlockController::DeadDestroy);
    scatterChildren(instantiate(parts_.explosionPrefab, object().position));
    DeadDestroy();
}

void BlockController::DeadDestroy() {
    RespawnPointController::Instance()->BlockDestroy(object());
}

void BlockController::OnMaker(bool coinMakerFlag) {
    (coinMakerFlag ? parts_.makerCoin : parts_.maker)->setActive(true);
}

void BlockController::OffMaker() {
    restoreSize();
    parts_.maker->setActive(false);
    parts_.makerCoin->setActive(false);
}

void BlockController::StartHitEffect() {
    parts_.spriteAnm->setTrigger("IsHit");
}

// With size flag 1 a block goes from 1.2 to 1.0; with flag 3 it stays at 0.8. restoreSize undoes
// it.
void BlockController::shrinkAsChainEnd() {
    object().scale = uniform(blockSize().scaleAsChainEnd);
}

void BlockController::restoreSize() {
    // A big block has a scale of its own, whatever the size flag says.
    object().scale = uniform(blockType == Common::BLOCK_TYPE_BIG ? Common::BIG_BLOCK_DEFAULT_SCALE : blockSize().scale);
}

int eraseBySkill(const std::vector<Ref<Object>>& objects, int deathKind, float interval, const std::string& sound) {
    int count = 0;
    for (const Ref<Object>& object : objects) {
        const Ref<BlockController> block = object->get<BlockController>();
        if (!block || !block->isAlive()) continue;
        // Only living blocks advance the count, so skipped objects leave no gap: at an interval of
        // 0.1 the third living block bursts after 0.2 seconds. As Death marks the block dead
        // immediately, an object listed twice counts once.
        block->Death(deathKind, interval * static_cast<float>(count++), sound);
        DrawLineModel::Instance()->countErased(block->spriteNumber, 1);
    }
    currentPlay().SkillEraserBlockCount += count;
    return count;
}

} // namespace morvex
