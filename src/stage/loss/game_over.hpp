#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// Ends a lost play with its stamp. A stage then goes home without a result; an event play, which counts for the
/// ranking all the same, goes to its result.
class GameOverController : public SingletonComponentFast<GameOverController> {
public:
    explicit GameOverController(Ref<Object> panel) : gameOverPanel_(std::move(panel)) {}

    void Play();
    /// The exit hook of the panel's animation.
    void AnimationComplete();

private:
    void GameOverHome();
    void EventGoResult();

    Ref<Object> gameOverPanel_;
};

} // namespace morvex
