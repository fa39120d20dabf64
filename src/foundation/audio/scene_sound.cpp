/*
 * Plays music and voices by the id of a master table row. Each manager looks the row up, asks its
 * PriorityRule whether the clip may start, and only then hands it to an audio source. The free
 * functions go through the managers' instances, so addSceneSound() or its like must have put these
 * in place first.
 */
#include "foundation/audio/scene_sound.hpp"

#include "engine/core/random.hpp"
#include "engine/time/clock.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

float lengthOf(const ClipRecord* row) {
    return row ? audio().clip(row->AudioClip).length : 0;
}

} // namespace

// The Up and Down cases hold only on the step that reaches or crosses the value. With a Value of
// 50, ValueUp holds from 40 to 50 but not from 50 to 60, and ValueDown holds from 60 to 50 but not
// from 50 to 40.
bool conditionHolds(const ClipRecord& row, int from, int to) {
    switch (row.ConditionType) {
    case VoiceConditionTypes::None: return true;
    case VoiceConditionTypes::Equals: return from == row.Value;
    case VoiceConditionTypes::ValueUp: return from < row.Value && row.Value <= to;
    case VoiceConditionTypes::ValueDown: return to <= row.Value && row.Value < from;
    }
    return false;
}

void addSceneSound(Object& scene) {
    scene.child("SoundController").add<SoundManager>();
    scene.child("VoiceManager").add<VoiceManager>();
}

// The length is that of the clip the music source holds after the call, also when the id has no
// row or the rule refused it.
float playMusic(int soundID) {
    SoundManager::Instance()->Play(soundID);
    return SoundSystemManager::music().clip().length;
}

float playVoice(int voiceID) {
    VoiceManager& voices = *VoiceManager::Instance();
    voices.Play(voiceID);
    return voices.source().clip().length;
}

float playVoice(int first, int last) {
    return playVoice(randomInt(first, last + 1));
}

bool PriorityRule::isBusy() const {
    return clocks().realNow() <= endTime_;
}

// Only a higher priority still playing keeps a row out: against a running 5, a 4 is refused and
// another 5 takes over. Admitting records the new end and priority at once, so call it only when
// the clip is then played.
const AudioClip* PriorityRule::admit(const ClipRecord& row) {
    if (isBusy() && priority_ > row.Priority) return nullptr;
    const AudioClip& clip = audio().clip(row.AudioClip);
    endTime_ = clocks().realNow() + clip.length;
    priority_ = row.Priority;
    return &clip;
}

void SoundManager::Play(int soundID) {
    const SoundMasterRecord* row = masterTable<SoundMasterRecord>().Find(soundID);
    const AudioClip* clip = row ? rule_.admit(*row) : nullptr;
    if (!clip) return;
    SoundSystemManager::playTune(*clip, row->Loop);
    // Remembered so that onDestroy() stops the source this manager played on.
    playedOn_ = SoundSystemManager::music();
}

// Returns 0 if no row matches. Otherwise it returns the id picked at random, even if the priority
// rule then keeps it from playing.
int SoundManager::Play(VoiceTypes type, int param1, int param2) {
    std::vector<int> matches;
    for (const SoundMasterRecord& row : masterTable<SoundMasterRecord>())
        if (row.VoiceType == type && conditionHolds(row, param1, param2)) matches.push_back(row.ID);
    if (matches.empty()) return 0;
    const int soundID = randomOf(matches);
    Play(soundID);
    return soundID;
}

float SoundManager::GetSoundLength(int soundID) {
    return lengthOf(masterTable<SoundMasterRecord>().Find(soundID));
}

void SoundManager::onDestroy() {
    // With an active key, a tune that outlasts scenes has taken the row's place.
    if (playedOn_ && SoundSystemManager::GetActiveBgmKey().empty()) playedOn_->stop();
}

void VoiceManager::onAttach() {
    TaggedSingleton::onAttach();
    audio_source_VOICE_ = object().add<AudioSource>();
}

void VoiceManager::Play(int soundID) {
    const VoiceMasterRecord* row = masterTable<VoiceMasterRecord>().Find(soundID);
    const AudioClip* clip = row ? rule_.admit(*row) : nullptr;
    if (!clip) return;
    source().setVolume(SoundSystemManager::volumeOf(SoundSystemManager::eType::Voice));
    source().play(*clip);
}

} // namespace morvex
