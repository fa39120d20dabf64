#include "screens/home/options.hpp"

#include "engine/ui/controls.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/player/user_model.hpp"

namespace morvex {
namespace {

// The volumes of the sliders' top positions.
constexpr float bgm_vol_max = 0.5f;
constexpr float se_vol_max = 0.5f;
constexpr float voice_vol_max = 1.0f;

constexpr const char* kSample = "test";
/// A dragged slider changes in every frame, and so many samples at once would be a roar.
constexpr float kSampleGap = 0.12f;

} // namespace

void SoundSliderController::SetSoundHome() {
    SoundSystemManager::LoadSe(kSample, "Se/SeChain");
    const UserConfigDto saved = userConfig();
    sampleMuted_ = true;
    sliders_.bgmSlider->setValue(saved.bgmVolume);
    sliders_.seSlider->setValue(saved.seVolume);
    sliders_.voiceSlider->setValue(saved.voiceVolume);
    sampleMuted_ = false;
}

void SoundSliderController::SetBgmVolume(float position) {
    UserModel::SetUserConfigDtoByBgm(position);
    SoundSystemManager::SetBgmVolume(position * bgm_vol_max);
}

void SoundSliderController::SetSeVolume(float position) {
    UserModel::SetUserConfigDtoBySe(position);
    playSample();
    SoundSystemManager::SetSeVolume(position * se_vol_max);
}

void SoundSliderController::SetVoiceVolume(float position) {
    UserModel::SetUserConfigDtoByVoice(position);
    playSample();
    SoundSystemManager::SetVoiceVolume(position * voice_vol_max);
}

void SoundSliderController::playSample() {
    if (std::exchange(sampleMuted_, true)) return;
    SoundSystemManager::PlaySe(kSample);
    after(kSampleGap, [this] { sampleMuted_ = false; });
}

} // namespace morvex
