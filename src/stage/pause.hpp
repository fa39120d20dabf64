#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// Stops the play's time and shows the pause panel, from which the player resumes, starts again or leaves.
class PauseController : public BaseSingletonEventControllerComponent<PauseController> {
public:
    /// In WAIT the play is on its way home, and no button counts.
    enum class State { IDLE, PAUSE, WAIT };

    explicit PauseController(Ref<Object> panel) : pausePanel_(std::move(panel)) {}

    void Pause();
    void Resume();
    /// Costs nothing.
    void Retry();
    /// Costs a life and the skill item.
    void Home();
    void OnClickTitle();

private:
    void Home_Fade();

    Ref<Object> pausePanel_;
    State state_ = State::IDLE;
};

/// A dialog that its object's animator opens and closes.
class DialogController : public BaseComponent {
public:
    void OnOpen();
    void OnClose();
};

} // namespace morvex
