/*
 * Reads the puzzle's state for the Driver without changing it. blocks() looks through the direct
 * children of the active scene and places them as the main camera sees them, while play() gathers
 * the score and progress from the puzzle's managers. Both have an answer for when there is nothing
 * to read: an empty list or no value.
 */
#include "app/driver.hpp"

#include "engine/draw/camera.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/blocks/bomb.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {

std::vector<Driver::BlockSeen> Driver::blocks() const {
    std::vector<BlockSeen> seen;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return seen;
    const Transform view = camera->view();
    for (const auto& object : scenes().active().children()) {
        const Vec2 at = fromScreen(view * object->position);
        // Blocks and bombs that are no longer alive are left out, even while their objects are
        // still in the scene.
        if (const auto block = object->get<BlockController>(); block && block->isAlive()) {
            seen.push_back({block->spriteNumber, block->blockType, at, block->FixedFlag()});
        } else if (const auto bomb = object->get<BombBlockController>(); bomb && bomb->isAlive()) {
            // A bomb is reported with 0 as its kind.
            seen.push_back({0, Common::BLOCK_TYPE_BOMB, at, bomb->hasLanded()});
        }
    }
    return seen;
}

std::optional<Driver::Play> Driver::play() const {
    // Checked first, so that the puzzle's managers are asked only in their own scene.
    if (scene() != "Main") return std::nullopt;
    // Indexed by the number of the state, so the order must follow that enum: 0 gives READY and 6
    // gives RESULT. A number past the last name makes at() throw.
    static constexpr std::array kStateNames{"READY",    "GAME",      "SKILL_EFFECT", "KILL_CAMERA",
                                            "CONTINUE", "GAME_OVER", "RESULT",       "IDLE"};
    const PuzzleSystemManager& play = currentPlay();
    return Play{.stage = Common::StageID(),
                .state = kStateNames.at(static_cast<std::size_t>(play.state())),
                .score = play.Score,
                .combo = play.Combo,
                .erased = play.TotalBlockClearNumber,
                .cleared = GameDragController::Instance()->ClearChackFlag};
}

} // namespace morvex
