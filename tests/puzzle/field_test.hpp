#pragma once

#include "engine/physics/physics.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/decor/effects.hpp"
#include "puzzle/play_manager.hpp"
#include "support/game_test.hpp"

namespace morvex {

/// A play whose spawner stands still, so that a test can lay out the heap that it needs.
class FieldTest : public GameTest {
protected:
    using Blocks = std::vector<Ref<BlockController>>;
    using Photos = std::array<int, kPhotoSlots>;

    /// Kinds 1 to 5, base score 1, and targets that no test here reaches.
    static constexpr int kQuietStage = 3;
    /// In a row: a rainbow block, and a big block of kind 1.
    static constexpr int kRainbow = Common::RAINBOW_SPRITE_NUMBER;
    static constexpr int kBig = -1;

    void waitForGame() {
        waitUntil([&] { return game().play()->state == "GAME"; }, "the play to run");
    }

    void begin(int skill = kNoSkill, int stage = kQuietStage, const std::function<void()>& prepare = {}) {
        launchStage(stage, skill, prepare);
        waitForGame();
        RespawnPointController::Instance()->Stop();
    }

    void beginEvent(const Photos& photos) {
        begin(kNoSkill, Common::kEventStage, [=] { gameState().PhotoEffectNum_ = photos; });
    }

    /// A standard block comes by way of the heroine, as all do.
    Ref<BlockController> place(int kind, Vec2 at) {
        const int drawn = kind == kBig || kind == kRainbow ? 1 : kind;
        const auto kinds = std::exchange(currentPlay().fixedBlockSpriteList, {{drawn, {}}});
        Object& block = instantiate(kind == kBig       ? PrefabsManager::BigBlock
                                    : kind == kRainbow ? PrefabsManager::RainbowBlock
                                                       : RespawnPointController::kBlockPrefab,
                                    {1.9f, 2.9f});
        frames(4);
        currentPlay().fixedBlockSpriteList = kinds;
        block.position = at;
        block.get<Body>()->setVelocity({});
        return block.get<BlockController>();
    }

    /// Side by side from the left wall; `level` 0 is the floor.
    Blocks row(const std::vector<int>& kinds, float level = 0) {
        Blocks blocks;
        float edge = -3.f + std::fmod(level, 2.f) * 0.47f;
        for (const int kind : kinds) {
            const float radius = kind == kBig ? 0.66f : 0.47f * (gameState().BlockSizeNumFlag == 1 ? 1.15f : 1);
            blocks.push_back(place(kind, {edge + radius, -3.9f + radius + level * 0.8f}));
            edge += 2 * radius;
        }
        seconds(0.5);
        return blocks;
    }

    static Vec2 pointOf(Vec2 world) { return Driver::fromScreen(world * 100); }
    static Vec2 pointOf(const Ref<BlockController>& block) { return pointOf(block->object().position); }

    /// The finger stays down.
    void trace(const Blocks& blocks) {
        game().down(pointOf(blocks.front()));
        for (const auto& block : blocks) game().move(pointOf(block) + Vec2{1, 0});
    }

    void erase(const Blocks& blocks) {
        trace(blocks);
        game().up();
        seconds(0.6);
    }

    static std::size_t chainLength() { return currentPlay().BlockData.size(); }
    static std::array<int, 5> erasedTargets() { return DrawLineModel::Instance()->blockDelete_Num; }
};

} // namespace morvex
