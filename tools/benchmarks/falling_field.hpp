#pragma once

// A play of "Main" with 40 blocks in motion: the ordinary frame that the benchmarks measure the others against.

#include "benchmark_game.hpp"
#include "engine/physics/physics.hpp"
#include "puzzle/blocks/spawner.hpp"

#include <stdexcept>
#include <vector>

namespace morvex {

// Its targets are out of reach, so that nothing ends the play.
constexpr int kQuietStage = 3;
constexpr int kBlocks = 40;
constexpr int kColumns = 5;
constexpr int kFramesPerDrop = 60;
constexpr int kStepsPerDrop = static_cast<int>(kFramesPerDrop * kFrameSeconds / kPhysicsStep + 0.5);
constexpr int kDrops = 10;

/// A play whose spawner stands still, with its blocks dropped again whenever the benchmark asks.
class FallingField {
public:
    FallingField() : game_([] { openStageDirectly(kQuietStage); }) {
        if (!game_->runUntil([&] { return isPlaying(); })) throw std::runtime_error("the play did not start");
        RespawnPointController::Instance()->Stop();
        for (int index = 0; index < kBlocks; ++index) {
            blocks_.emplace_back(instantiate(RespawnPointController::kBlockPrefab, {1.9f, 2.9f}));
            // By way of the heroine, as every block comes.
            game_->frames(4);
            place(index);
        }
        drop();
    }

    /// All back on the grid; then the frame that hands them to Box2D.
    void drop() {
        for (int index = 0; index < kBlocks; ++index) place(index);
        game_->frames(1);
    }

    /// The blocks are all there, and the play goes on.
    bool intact() {
        return isPlaying() && std::ranges::all_of(blocks_, [](const Ref<Object>& block) { return bool(block); });
    }

    Driver& game() { return *game_; }

private:
    // Pushed towards the high left wall, which keeps them from spilling over the low right one.
    void place(int index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        Object& block = *blocks_[index];
        block.position = {-2.6f + column * 0.88f + row % 2 * 0.3f, -3.4f + row * 0.9f};
        block.rotation = 0;
        block.get<Body>()->setVelocity({row % 2 ? -0.5f : -1.5f, 0});
        block.get<Body>()->setSpin(0);
    }

    bool isPlaying() {
        const auto play = game_->play();
        return play && play->state == "GAME";
    }

    BenchmarkGame game_;
    std::vector<Ref<Object>> blocks_;
};

} // namespace morvex
