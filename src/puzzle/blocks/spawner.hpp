#pragma once

#include "engine/core/pool.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class Animator;

namespace BlockModel {
/// The seconds between two blocks when that many have been erased.
float GetIntervalRespawnScond(int totalRemoveCount);
} // namespace BlockModel

/// Sends standard blocks into the field from its own position, ever faster as more are erased. It owns their pool.
class RespawnPointController : public SingletonComponentFast<RespawnPointController> {
public:
    enum class State { IDLE, GAME };
    static constexpr char kBlockPrefab[] = "Prefabs/Block/Block";

    /// It counts on from where it stopped.
    void Play() { state_ = State::GAME; }
    void Stop() { state_ = State::IDLE; }
    /// Holds the next block back after a continue. The long interval lasts until blocks have been erased.
    void SetContinue();
    void BlockDestroy(Object& block) { pool_.giveBack(block); }

private:
    void start() override;
    void update() override;
    void spawn();

    State state_ = State::IDLE;
    ObjectPool pool_{kBlockPrefab};
    double interVal_ = 0;
    float maxVal_ = 0.5f;
    int beforeTotalBlockNumber_ = 0;
    bool isContinueFlag_ = false;
};

/// The dial that counts down the hold after a continue.
class RespawnLimitPanelView : public BaseView<RespawnLimitPanelView> {
public:
    struct Setup {
        Ref<Object> panel;
        /// The hand: a whole turn is the whole hold.
        Ref<Object> seekBar;
        /// Hides the panel at the end of its fade.
        Ref<Animator> anm;
    };
    explicit RespawnLimitPanelView(Setup parts) : parts_(std::move(parts)) {}

    void Initialize();
    void SetTime(float secondsLeft);
    void FinishAnimation();

private:
    void start() override { parts_.panel->setActive(false); }

    Setup parts_;
};

} // namespace morvex
