#pragma once

#include "engine/audio/output.hpp"
#include "engine/core/component.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

/// A sound by its resource path, such as "Sounds/Bgm/home". An empty one plays nothing.
struct AudioClip {
    std::string path;
    float length = 0; ///< In seconds.

    explicit operator bool() const { return !path.empty(); }
};

/// The run's clips and the device that they are played on.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

    /// Reads only the length. A missing or damaged file gives an empty clip and a problem.
    const AudioClip& clip(std::string_view path);
    /// Has a short clip decoded ahead, for a sound that must answer a touch at once.
    void preload(std::string_view path);
    /// The resource paths of the clips started since the last call.
    std::vector<std::string> takeStarted();
    /// Whether nothing is heard: there is no device, or none was wanted.
    bool isSilent() const { return output_->isSilent(); }

private:
    friend class AudioSource;
    AudioOutput::SoundId start(const AudioClip& clip, Mix mix);

    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<std::string> started_;
    AudioOutput::SoundId lastId_ = 0;
};

Audio& audio();

/// Plays one clip at a time, and any number of one-shots on top of it. Volume, pitch and mute reach what is already
/// playing. It follows the real clock, not the time scale, and falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    const AudioClip& clip() const { return clip_; }
    /// Cuts the clip that is playing.
    void setClip(AudioClip clip);

    /// Starts the clip from its beginning.
    void play();
    void play(AudioClip clip);
    void playOneShot(const AudioClip& clip);
    /// Cuts the clip and the one-shots.
    void stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    bool loops() const { return loop_; }
    bool muted() const { return muted_; }
    void setVolume(float volume);
    void setPitch(float pitch);
    void setLoop(bool loop);
    void setMuted(bool muted);

private:
    struct Playback {
        AudioOutput::SoundId id;
        bool isOneShot;
        double length;
        double position = 0; ///< Seconds into the clip at `reckonedAt_`.
    };

    void onDisable() override { stop(); }
    void begin(const AudioClip& clip, bool isOneShot);
    void cut(bool alsoOneShots);
    template <class T>
    void change(T& property, T value);
    /// Brings the positions up to the present and forgets what has ended.
    void reckon();
    double positionOf(const Playback& playback) const;
    Mix mix(bool isOneShot) const { return {muted_ ? 0 : volume_, pitch_, loop_ && !isOneShot}; }

    AudioClip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool muted_ = false;
    std::vector<Playback> playbacks_;
    double reckonedAt_ = 0;
};

} // namespace morvex
