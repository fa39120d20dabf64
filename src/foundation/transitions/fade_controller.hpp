#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class ScreenWipe;

enum TransitionType { TYPE_WIPE = 1, TYPE_BLACK = 2 };

/// Every change of scene: it covers the screen, loads the scene, and uncovers it again. It outlives the scenes, and
/// takes all touches while the screen is covered.
class FadeController : public SingletonComponentFast<FadeController> {
public:
    static constexpr float kFadeSeconds = 1.1f;

    /// Both canvases start hidden.
    struct Setup {
        Ref<ScreenWipe> wipe;    ///< On a canvas of its own.
        Ref<Object> blackCanvas; ///< Black all over; the fade sets its opacity.
    };
    explicit FadeController(Setup parts) : parts_(std::move(parts)) {}

    /// A wipe that is under way takes the new target; during a black fade another one is ignored. `interval` is the
    /// length of each half of a black fade.
    void LoadLevel(std::string scene, TransitionType type, float interval = kFadeSeconds);
    /// From the request until the new scene is in full view.
    bool isChanging() const;

private:
    void awake() override;
    void WipeLoadLevel(std::string scene);
    void OnTransitionComplete() { run(loadBehindWipe()); }
    void OnFinishTransitionComplete();
    Routine loadBehindWipe();
    Routine TransScene(std::string scene, float interval);
    Routine fadeBlack(float from, float to, float interval);

    Setup parts_;
    std::optional<std::string> sceneName_; ///< The wipe's target, until it is being loaded.
};

inline void changeScene(std::string scene, TransitionType type) {
    FadeController::Instance()->LoadLevel(std::move(scene), type);
}

} // namespace morvex
