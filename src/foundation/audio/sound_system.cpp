/*
 * Sets up the sources for music and effects, keeps clips under keys, and starts them at the volume
 * that the player has saved. Music has one source, so a new tune replaces the old. Effects go to
 * one of six numbered channels or to a shared source on which they overlap, and the chain sound
 * has a source to itself. The static methods reach the shared sources and pools through
 * `Instance()`.
 */
#include "foundation/audio/sound_system.hpp"

#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/player/user_data.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace morvex {
namespace {

/// How loud a kind of sound is: its slider's saved position, and the volume that the slider's top position gives.
struct Loudness {
    // A pointer to the member, not a copy of its value, so each `volumeOf` reads the slider as it
    // is at that moment.
    float UserConfigDto::*position;
    float max;
};
/// In the order of the types.
constexpr std::array kLoudness{Loudness{.position = &UserConfigDto::bgmVolume, .max = 0.5f},
                               Loudness{.position = &UserConfigDto::seVolume, .max = 0.5f},
                               Loudness{.position = &UserConfigDto::voiceVolume, .max = 1.0f}};

std::string resourcePath(std::string_view resName) {
    return fmt::format("Sounds/{}", resName);
}

// Preloads first, so that an effect is decoded before it is wanted. Tunes registered by `LoadBgm`
// skip this.
const AudioClip& preloadedEffect(std::string_view resName) {
    audio().preload(resourcePath(resName));
    return audio().clip(resourcePath(resName));
}

} // namespace

void SoundSystemManager::onAttach() {
    Object& sources = object().child("Sound");
    sourceBgm_ = sources.add<AudioSource>();
    sourceSeDefault_ = sources.add<AudioSource>();
    sourceChain_ = sources.add<AudioSource>();
    for (auto& channel : sourceSeArray_) channel = sources.add<AudioSource>();

    // `PlayChain` relies on the key "chain" being here, as it looks it up with `at`, which throws
    // for a missing key.
    poolSe_ = {{"button", preloadedEffect("Se/SeDecision")}, {"chain", preloadedEffect("s12_link")}};
    Sound::preload();
}

float SoundSystemManager::volumeOf(eType type) {
    const Loudness& kind = kLoudness.at(static_cast<std::size_t>(type));
    // A saved position outside 0 to 1 is clamped before scaling. For music, 0.8 gives 0.8 * 0.5 =
    // 0.4, and 1.5 counts as 1 and gives 0.5.
    return std::clamp(userConfig().*kind.position, 0.f, 1.f) * kind.max;
}

// A key that is already registered gets the new clip.
void SoundSystemManager::LoadBgm(std::string key, std::string_view resName) {
    Instance()->poolBgm_[std::move(key)] = audio().clip(resourcePath(resName));
}

bool SoundSystemManager::PlayBgm(std::string_view key) {
    SoundSystemManager& self = *Instance();
    const auto tune = self.poolBgm_.find(key);
    if (tune == self.poolBgm_.end()) return false;
    playTune(tune->second, true);
    // Has to follow `playTune`, which clears the active key.
    self.activeBgmKey_ = tune->first;
    return true;
}

void SoundSystemManager::playTune(const AudioClip& clip, bool loop) {
    AudioSource& source = music();
    source.setClip(clip);
    source.setLoop(loop);
    // Undoes a pitch that `SetPitchBgm` left on the source, which all tunes share.
    source.setPitch(1);
    source.setVolume(volumeOf(eType::Bgm));
    source.play();
    Instance()->activeBgmKey_.clear();
}

void SoundSystemManager::LoadSe(std::string key, std::string_view resName) {
    Instance()->poolSe_[std::move(key)] = preloadedEffect(resName);
}

bool SoundSystemManager::PlaySe(std::string_view key, int channel) {
    const Clips& effects = Instance()->poolSe_;
    const auto effect = effects.find(key);
    if (effect == effects.end()) return false;
    playEffect(effect->second, channel);
    return true;
}

void SoundSystemManager::playEffect(const AudioClip& clip, int channel) {
    // Sets every effect source, not just the one about to play, so this also ends a fade on
    // effects that still sound.
    SetSeVolume(volumeOf(eType::Se));
    // Any number outside 0 to 5 overlaps: -1 by default, but 6 as well.
    if (channel >= 0 && channel < SE_CHANNEL) {
        Instance()->sourceSeArray_[channel]->play(clip);
    } else {
        Instance()->sourceSeDefault_->playOneShot(clip);
    }
}

void SoundSystemManager::PlayChain() {
    // Comes first for its side effect too: it goes through `playEffect`, which brings the chain
    // source to the player's volume before the next line plays on it.
    Sound::PlaySE_Link();
    Instance()->sourceChain_->play(Instance()->poolSe_.at("chain"));
}

void SoundSystemManager::SetSeVolume(float volume) {
    SoundSystemManager& self = *Instance();
    self.sourceSeDefault_->setVolume(volume);
    self.sourceChain_->setVolume(volume);
    for (const auto& channel : self.sourceSeArray_) channel->setVolume(volume);
}

void SoundSystemManager::SetVoiceVolume(float volume) {
    // The voice source belongs to the scene. Without a VoiceManager there is nothing to set.
    if (const auto voices = VoiceManager::Instance()) voices->source().setVolume(volume);
}

} // namespace morvex
