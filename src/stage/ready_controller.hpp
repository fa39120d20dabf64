#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// Opens a play with the ready panel. The panel's animation sets how long that takes; its end starts the game.
class ReadyController : public SingletonComponentFast<ReadyController> {
public:
    /// When the bell rings, counted from the start of the sequence.
    static constexpr float kStartCallSeconds = 3.5f;

    explicit ReadyController(Ref<Object> readyPanel) : readyPanel_(std::move(readyPanel)) {}

    void Play();
    /// The exit hook of the panel's animation.
    void AnimationComplete();

private:
    void awake() override;

    Ref<Object> readyPanel_;
};

} // namespace morvex
