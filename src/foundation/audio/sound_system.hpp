#pragma once

#include "engine/audio/audio.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

/// Owns the sources that outlast the scenes: the one on which all music plays, and those of the effects. It plays clips
/// registered under keys, each at the player's volume. Resource names count from "Sounds/".
class SoundSystemManager : public SingletonComponent<SoundSystemManager> {
public:
    static constexpr int SE_CHANNEL = 6;
    /// The channel on which effects overlap; on 0 to 5 a new effect cuts the old one.
    static constexpr int kOverlap = -1;

    /// The three kinds of sound that the player sets a volume for.
    enum class eType { Bgm, Se, Voice };
    /// The volume at which that kind sounds: the saved slider position times the kind's loudest volume. Every tune,
    /// effect and voice starts at it, and the sliders set it.
    static float volumeOf(eType type);

    static void LoadBgm(std::string key, std::string_view resName);
    /// Plays in a loop, also across scene loads. False if the key is not registered.
    static bool PlayBgm(std::string_view key);
    /// Replaces whatever tune sounds, starting at pitch 1 and the player's volume. No key is active afterwards.
    static void playTune(const AudioClip& clip, bool loop);
    static void StopBgm() { music().stop(); }
    static void SetPitchBgm(float pitch) { music().setPitch(pitch); }
    static const std::string& GetActiveBgmKey() { return Instance()->activeBgmKey_; }
    /// To fade or mute the music. Muting, unlike a volume, holds when the tune changes.
    static AudioSource& music() { return *Instance()->sourceBgm_; }

    static void LoadSe(std::string key, std::string_view resName);
    /// False if the key is not registered.
    static bool PlaySe(std::string_view key, int channel = kOverlap);
    static void playEffect(const AudioClip& clip, int channel = kOverlap);
    static void PlayChain();

    // These reach what is sounding now, as a fade does; the next clip starts at `volumeOf` again.
    static void SetBgmVolume(float volume) { music().setVolume(volume); }
    static void SetSeVolume(float volume);
    static void SetVoiceVolume(float volume);

private:
    void onAttach() override;

    using Clips = std::map<std::string, AudioClip, std::less<>>;
    Clips poolBgm_;
    Clips poolSe_;
    std::string activeBgmKey_;
    Ref<AudioSource> sourceBgm_;
    Ref<AudioSource> sourceSeDefault_;
    Ref<AudioSource> sourceChain_;
    std::array<Ref<AudioSource>, SE_CHANNEL> sourceSeArray_;
};

} // namespace morvex
