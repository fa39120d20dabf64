#include "screens/home/options.hpp"

#include "engine/ui/controls.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/player/user_model.hpp"

namespace morvex {
namespace {

using eType = SoundSystemManager::eType;

constexpr const char* kSample = "test";
/// A dragged slider changes in every frame, and so many samples at once would be a roar.
constexpr float kSampleGap = 0.12f;
/// "はい、お呼びですか？"
constexpr int kSampleVoice = 25;

} // namespace

void SoundSliderController::SetSoundHome() {
    SoundSystemManager::LoadSe(kSample, "Se/SeChain");
    const UserConfigDto saved = userConfig();
    settingUp_ = true;
    sliders_.bgmSlider->setValue(saved.bgmVolume);
    sliders_.seSlider->setValue(saved.seVolume);
    sliders_.voiceSlider->setValue(saved.voiceVolume);
    settingUp_ = false;
}

void SoundSliderController::SetBgmVolume(float position) {
    UserModel::SetUserConfigDtoByBgm(position);
    SoundSystemManager::SetBgmVolume(SoundSystemManager::volumeOf(eType::Bgm));
}

void SoundSliderController::SetSeVolume(float position) {
    UserModel::SetUserConfigDtoBySe(position);
    SoundSystemManager::SetSeVolume(SoundSystemManager::volumeOf(eType::Se));
    if (!settingUp_) playSample();
}

// The voice that sounds takes the new volume at once, so a drag starts no second one over it.
void SoundSliderController::SetVoiceVolume(float position) {
    UserModel::SetUserConfigDtoByVoice(position);
    SoundSystemManager::SetVoiceVolume(SoundSystemManager::volumeOf(eType::Voice));
    if (!settingUp_ && !VoiceManager::Instance()->IsVoicePlaying()) playVoice(kSampleVoice);
}

void SoundSliderController::playSample() {
    if (std::exchange(sampleMuted_, true)) return;
    SoundSystemManager::PlaySe(kSample);
    after(kSampleGap, [this] { sampleMuted_ = false; });
}

} // namespace morvex
