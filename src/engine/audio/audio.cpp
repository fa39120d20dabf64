/*
 * Plays sounds through an output that is told what to do and not asked for progress. An
 * `AudioSource` starts clips through the run's `Audio`, which numbers and records them, and works
 * out from the real clock how far each has come. A position is only valid together with
 * `reckonedAt_` and the pitch since then, so `reckon` must run before either changes or a playback
 * is added.
 */
#include "engine/audio/audio.hpp"

#include "engine/core/problems.hpp"
#include "engine/time/clock.hpp"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace morvex {
namespace {

/// Nobody takes the record while a person plays.
constexpr std::size_t kLongestRecord = 4096;

std::filesystem::path fileOf(std::string_view path) {
    return dataPath(fmt::format("{}.ogg", path));
}

// The length is frames over sample rate: 96000 frames at 48000 make 2 seconds. A file without a
// known, positive frame count gives an empty clip.
AudioClip probe(std::string_view path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(fileOf(path).c_str(), SFM_READ, &info), sf_close);
    if (!file || info.frames <= 0 || info.frames == SF_COUNT_MAX) return {};
    return {std::string(path), static_cast<float>(static_cast<double>(info.frames) / info.samplerate)};
}

} // namespace

Audio& audio() {
    return runWide<Audio>();
}

const AudioClip& Audio::clip(std::string_view path) {
    auto entry = clips_.find(path);
    // A failed probe is kept as well, so the file isn't opened again, though each request reports
    // the problem.
    if (entry == clips_.end()) entry = clips_.emplace(path, probe(path)).first;
    if (!entry->second) reportProblem(fmt::format("missing sound: {}", path));
    return entry->second;
}

void Audio::preload(std::string_view path) {
    output_->preload(fileOf(path));
}

std::vector<std::string> Audio::takeStarted() {
    return std::exchange(started_, {});
}

AudioOutput::SoundId Audio::start(const AudioClip& clip, Mix mix) {
    // Drops the oldest entry to bound the record.
    if (started_.size() == kLongestRecord) started_.erase(started_.begin());
    started_.push_back(clip.path);
    output_->start(++lastId_, fileOf(clip.path), mix);
    return lastId_;
}

void AudioSource::setClip(AudioClip clip) {
    cut(false);
    clip_ = std::move(clip);
}

void AudioSource::play() {
    cut(false);
    begin(clip_, false);
}

void AudioSource::play(AudioClip clip) {
    clip_ = std::move(clip);
    play();
}

void AudioSource::playOneShot(const AudioClip& clip) {
    begin(clip, true);
}

void AudioSource::stop() {
    cut(true);
}

bool AudioSource::isPlaying() const {
    // A looping clip's position wraps below its length, so it counts as playing until it is cut.
    return std::ranges::any_of(playbacks_, [this](const Playback& each) { return positionOf(each) < each.length; });
}

void AudioSource::setVolume(float volume) {
    change(volume_, std::clamp(volume, 0.f, 1.f));
}

void AudioSource::setPitch(float pitch) {
    // At pitch 0 the position stands still and the sound still counts as playing.
    change(pitch_, std::max(pitch, 0.f));
}

void AudioSource::setLoop(bool loop) {
    change(loop_, loop);
}

void AudioSource::setMuted(bool muted) {
    change(muted_, muted);
}

void AudioSource::begin(const AudioClip& clip, bool isOneShot) {
    if (!clip) return;
    // The new playback starts at position 0, which is only right if `reckonedAt_` is now.
    reckon();
    playbacks_.push_back({audio().start(clip, mix(isOneShot)), isOneShot, clip.length});
}

void AudioSource::cut(bool alsoOneShots) {
    const auto isCut = [&](const Playback& playback) { return alsoOneShots || !playback.isOneShot; };
    for (const Playback& playback : playbacks_)
        if (isCut(playback)) audio().output_->stop(playback.id);
    std::erase_if(playbacks_, isCut);
}

template <class T>
void AudioSource::change(T& property, T value) {
    if (property == value) return;
    // Settles the time so far at the old pitch. After 2 seconds at pitch 1, one more at pitch 2
    // gives position 4; without this it would give 6.
    reckon();
    property = value;
    for (const Playback& playback : playbacks_) audio().output_->adjust(playback.id, mix(playback.isOneShot));
}

void AudioSource::reckon() {
    for (Playback& playback : playbacks_) playback.position = positionOf(playback);
    // Only after the loop, which measures from the old moment.
    reckonedAt_ = clocks().realNow();
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.position >= playback.length; });
}

double AudioSource::positionOf(const Playback& playback) const {
    const double position = playback.position + (clocks().realNow() - reckonedAt_) * pitch_;
    // `mix` clears the loop for one-shots, so they run out even on a looping source.
    return mix(playback.isOneShot).loop ? std::fmod(position, playback.length) : position;
}

} // namespace morvex
