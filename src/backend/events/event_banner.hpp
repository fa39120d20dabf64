#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// Switches the home screen between the stage map and the event stage, which slides over it. Event mode lasts across
/// scenes, and counts as an open window so that the map underneath takes no swipes.
class EventBannerController : public BaseSingletonEventControllerComponent<EventBannerController> {
public:
    struct Setup {
        Ref<Object> EventBanner;
        /// Laid out beside the screen; it is in view at x = 0.
        Ref<Object> EventStage;
        Ref<Object> ReturnButtoon;
    };
    explicit EventBannerController(Setup parts)
        : parts_(std::move(parts)), outOfViewX_(parts_.EventStage->position.x) {}

    /// The banner and the return button.
    void OnBanner();
    /// Slides the event stage into view.
    void EventStageMove();

private:
    void awake() override;
    void setEventMode(bool on);
    void slideTo(float x);
    void EndMove();

    Setup parts_;
    float outOfViewX_;
    bool is_move_ = false;
};

/// The row of SoundMaster for the home screen in its present mode.
int homeMusic();

} // namespace morvex
