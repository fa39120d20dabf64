#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Camera;

/// Counts the blocks that spill into the trigger on the dead zone's object. The one that uses up the allowance is
/// handed to the kill camera.
class DeadZoneController : public BaseSingletonEventControllerComponent<DeadZoneController> {
public:
    enum class State { IDLE, GAME };

    explicit DeadZoneController(Ref<Object> zone) : zone_(std::move(zone)) {}

    int GameOverStressCount = 1;
    /// What the count returns to after each loss.
    int GameOverStressMax = 1;

    void Play() { state_ = State::GAME; }
    void Stop() { state_ = State::IDLE; }
    void OnDeadGameObject();

private:
    void start() override;
    void onEntry(Object& other);

    Ref<Object> zone_;
    State state_ = State::IDLE;
};

/// Shows a spill in slow motion: it follows the block down and zooms in, swings back, and then takes the life.
class KillCameraController : public BaseSingletonEventControllerComponent<KillCameraController> {
public:
    struct Setup {
        Ref<Object> mainCamera;
        /// A perspective camera, hidden at its home position.
        Ref<Camera> killCamera;
        Ref<Object> killCanvas;
        /// The play's displays.
        Ref<Object> normalCanvas;
        /// Hidden from the spill until a continue.
        Ref<Object> deadZone;
    };
    explicit KillCameraController(Setup parts) : parts_(std::move(parts)) {}

    void SetTargetGameObject(Object& block) { targetGameObject_ = block; }
    void Play();

private:
    Routine follow();
    void UpdateStart();
    void InitEnd();
    void UpdateHandler();
    void EndAnimationCompleteHandler();
    void look(bool looking);

    Setup parts_;
    Ref<Object> targetGameObject_;
    bool lookFlag_ = false;
    Vec2 home_;
    float defaultFieldOfView_ = 0;
};

/// Takes lives from the play, and says when none is left.
class LimitLifeModel : public BaseSingletonEventModelComponent<LimitLifeModel> {
public:
    static constexpr std::string_view GAME_OVER = "gameover";

    void DecrementLife(int decrementValue);
    void GameOverLifeLimit();
};

/// One icon for each life that the play has left.
class LimitLifeView : public BaseView<LimitLifeView> {
public:
    explicit LimitLifeView(std::vector<Ref<Object>> icons) : lifeIconList_(std::move(icons)) {}

    void SetLimitLife(int life);

private:
    std::vector<Ref<Object>> lifeIconList_;
};

} // namespace morvex
