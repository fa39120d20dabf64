#pragma once

#include "engine/audio/audio.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

struct ClipRecord;
enum class VoiceTypes;

/// Gives a scene its SoundManager and its VoiceManager. Every layout that plays music by row or a voice calls it.
void addSceneSound(Object& scene);

// Each answers with the length in seconds of the clip that is then on the source, which is the earlier one if the new
// one was dropped: `after(playVoice(290, 294), &PauseController::Retry)`.
float playMusic(int soundID);
float playVoice(int voiceID);
/// One of the voices from `first` to `last`, both included, each as likely as the others.
float playVoice(int first, int last);

/// Whether a row applies to a quantity that has gone from one value to another.
bool conditionHolds(const ClipRecord& row, int from, int to);

/// The rule that music and voices share: until a clip's length has passed in real time, one of lower priority is
/// dropped.
class PriorityRule {
public:
    bool isBusy() const;
    /// The row's clip if it may play, and then it holds the floor; null if it is dropped.
    const AudioClip* admit(const ClipRecord& row);

private:
    double endTime_ = -1;
    int priority_ = 0;
};

/// Plays rows of SoundMaster on the sound system's music source. A row that it started ends with its scene.
class SoundManager : public SingletonComponentFast<SoundManager> {
public:
    /// An id without a row does nothing.
    void Play(int soundID);
    /// Plays one of the rows of that type whose condition holds, and answers with its id; 0 if there is none.
    int Play(VoiceTypes type, int param1, int param2);
    bool IsVoicePlaying() const { return rule_.isBusy(); }
    /// 0 for an id without a row.
    static float GetSoundLength(int soundID);

private:
    void onDestroy() override;

    PriorityRule rule_;
    Ref<AudioSource> playedOn_;
};

/// Plays rows of VoiceMaster, one at a time, at the player's voice volume. The voice ends with the scene.
class VoiceManager : public SingletonComponentFast<VoiceManager> {
public:
    /// An id without a row does nothing.
    void Play(int soundID);
    bool IsVoicePlaying() const { return rule_.isBusy(); }
    AudioSource& source() const { return *audio_source_VOICE_; }

private:
    void onAttach() override;

    PriorityRule rule_;
    Ref<AudioSource> audio_source_VOICE_;
};

} // namespace morvex
