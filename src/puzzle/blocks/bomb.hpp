#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Animator;
class Body;
class Collider;
struct Gesture;

/// A bomb hangs in the air while it appears, then lies in the heap until a tap blows up the blocks around it. It is no
/// stress block: it joins no chain and is never counted.
class BombBlockController : public BaseComponent {
public:
    struct Setup {
        Ref<Body> body;
        Ref<Collider> collider;
        Ref<Animator> spriteAnm;
        /// The emblem behind it while it appears.
        Ref<Object> monsyoObj;
    };
    explicit BombBlockController(Setup parts) : parts_(std::move(parts)) {}

    bool isAlive() const;
    bool hasLanded() const { return landed_; }
    /// The end of its appearing.
    void OnAnimationFinish();
    void Break();

private:
    void awake() override;
    void DeadDestroy() { object().destroy(); }

    Setup parts_;
    bool landed_ = false;
};

/// Sets off the bomb on which a touch ends, while the play runs.
class BombBlockTouchController : public BaseSingletonEventControllerComponent<BombBlockTouchController> {
public:
    enum class State { IDLE, GAME };

    void Play() { state_ = State::GAME; }
    void Stop() { state_ = State::IDLE; }

private:
    void onEnable() override;
    void onDisable() override;
    void OnTouchDown(const Gesture& touch);

    State state_ = State::IDLE;
};

} // namespace morvex
