/*
 * Turns swipes into drag events and watches for the end of the stage. The start and move handlers
 * look for a block under the finger, which is found only in State::GAME, and send it on; the
 * listeners build the chain in the current play's BlockData. update tests the clear conditions
 * until they are met and keeps the pause button in step.
 */
#include "puzzle/chain/drag_controller.hpp"

#include "engine/draw/camera.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/scoring/score.hpp"
#include "stage/rules.hpp"
#include "stage/stage_clear.hpp"

namespace morvex {

Ref<Object> touchedObject(const Gesture& gesture, std::string_view tag) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || gesture.onWidget) return {};
    for (const Ref<Object>& object : physics::objectsAt(camera->screenToWorld(gesture.position))) {
        // Objects with other tags are passed over, so a block is found even where something else
        // overlaps it.
        if (object->tag == tag) return object;
    }
    return {};
}

void GameDragController::onEnable() {
    pointer().onSwipeStart(*this, &GameDragController::OnDraggingStart);
    pointer().onSwipe(*this, &GameDragController::OnDragging);
    pointer().onSwipeEnd(*this, &GameDragController::OnDraggingEnd);
}

void GameDragController::onDisable() {
    pointer().onSwipeStart.disconnect(*this);
    pointer().onSwipe.disconnect(*this);
    pointer().onSwipeEnd.disconnect(*this);
}

void GameDragController::start() {
    PauseButton = scenes().find("/UICanvas/Panel/PauseButton");
    PauseButton->setActive(false);
    for (const char* path : {"/UICanvas/PausePanel", "/UICanvas/ResultPanel", "/UICanvas/Puzzle_StartPanel"}) {
        coveringPanels_.push_back(scenes().find(path));
    }
}

void GameDragController::update() {
    // Tested before the button is set, so the button goes in the same frame in which the stage is
    // cleared.
    if (!ClearChackFlag) StageClearResult();
    const auto isShown = [](const Ref<Object>& panel) { return panel && panel->active(); };
    PauseButton->setActive(!ClearChackFlag && std::ranges::none_of(coveringPanels_, isShown));
}

void GameDragController::StageClearResult() {
    // The flag is only set here, not taken back, so a combo reached once still counts after Combo
    // has dropped.
    if (currentPlay().Combo >= MasterStageMaster::record().clearCombo) currentPlay().ComboClearFlag = true;
    if (!targetsMet()) return;
    ClearChackFlag = true;
    StageClearController::Instance()->Play();
}

Ref<BlockController> GameDragController::GetRayExistBlock(const Gesture& gesture) const {
    if (state_ != State::GAME) return {};
    const Ref<Object> block = touchedObject(gesture, kBlockTag);
    return block ? block->get<BlockController>() : nullptr;
}

void GameDragController::OnDraggingStart(const Gesture& gesture) {
    if (const auto block = GetRayExistBlock(gesture)) dispatchEvent(DRAG_START, DragBlockDto(*block));
}

void GameDragController::OnDragging(const Gesture& gesture) {
    const auto block = GetRayExistBlock(gesture);
    if (!block) return;
    // Sent before the chain is read below, since the listener may append this block or step back
    // to it.
    dispatchEvent(DRAG_ADD, DragBlockDto(*block));
    // By the chain itself: the model remembers its last link beyond the end of a chain.
    const Chain& chain = currentPlay().BlockData;
    if (!chain.empty() && chain.back().BlockNumber == block->blockNumber) {
        block->shrinkAsChainEnd();
    } else {
        block->restoreSize();
    }
}

void GameDragController::OnDraggingEnd(const Gesture& gesture) {
    if (state_ != State::GAME) return;
    dispatchEvent(DRAG_END);
    // Read after DRAG_END, whose handler scores the chain. The count is zeroed whatever its value:
    // with SetChainCount at 3, a count of 2 is dropped and does not add to the next release.
    if (std::exchange(ScoreModel::Instance()->deleteCount, 0) >= gameState().SetChainCount) {
        currentPlay().DeleteScoreStress(gesture.position);
    }
}

} // namespace morvex
