#pragma once

#include "foundation/windows/window.hpp"

namespace morvex {

class Slider;

/// The window with the volumes, the version and the ways to the story, the credits and the title.
class OptionController : public WindowController<OptionController> {
public:
    using WindowController::WindowController;
};

/// The window that tells the rules in short. It closes without a delay.
class RuleController : public WindowController<RuleController> {
public:
    explicit RuleController(WindowParts parts) : WindowController(std::move(parts), 0) {}
};

/// The three volume sliders. A slider's position, from 0 to 1, is saved at once and scales what is sounding. The effect
/// and voice sliders let the player hear a sample at the new volume.
class SoundSliderController : public BaseSingletonEventControllerComponent<SoundSliderController> {
public:
    struct Setup {
        Ref<Slider> bgmSlider;
        Ref<Slider> seSlider;
        Ref<Slider> voiceSlider;
    };
    explicit SoundSliderController(Setup sliders) : sliders_(std::move(sliders)) {}

    /// Brings the sliders and the sources to the saved positions, without a sample.
    void SetSoundHome();

    void SetBgmVolume(float position);
    void SetSeVolume(float position);
    void SetVoiceVolume(float position);

private:
    /// The effect slider's sample, at most one in each short gap.
    void playSample();

    Setup sliders_;
    bool settingUp_ = false;
    bool sampleMuted_ = false;
};

} // namespace morvex
