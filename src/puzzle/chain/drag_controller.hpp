#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class BlockController;
struct Gesture;

/// The object with that tag under the finger. A touch that began on a widget reaches none.
Ref<Object> touchedObject(const Gesture& gesture, std::string_view tag);

/// Turns the finger on the field into the events from which the chain is built. It also shows the pause button while
/// nothing covers the field, and looks every frame whether the stage is cleared, which starts StageClearController.
class GameDragController : public BaseSingletonEventControllerComponent<GameDragController> {
public:
    /// The first two carry a DragBlockDto.
    static constexpr std::string_view DRAG_START = "drag_start";
    static constexpr std::string_view DRAG_ADD = "drag_add";
    static constexpr std::string_view DRAG_END = "drag_end";

    enum class State { IDLE, GAME };

    /// The stage's targets have been met.
    bool ClearChackFlag = false;

    void Play() { state_ = State::GAME; }
    void Stop() { state_ = State::IDLE; }

private:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    Ref<BlockController> GetRayExistBlock(const Gesture& gesture) const;
    void OnDraggingStart(const Gesture& gesture);
    void OnDragging(const Gesture& gesture);
    void OnDraggingEnd(const Gesture& gesture);

    /// Starts the clear sequence once the targets are met.
    void StageClearResult();

    State state_ = State::IDLE;
    Ref<Object> PauseButton;
    std::vector<Ref<Object>> coveringPanels_;
};

} // namespace morvex
