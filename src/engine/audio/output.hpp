#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace morvex {

/// How one sound is to be heard.
struct Mix {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// The sound device. It is only told what to play and never asked, so the game runs the same with or without one.
/// This base class is the silent side.
class AudioOutput {
public:
    using SoundId = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// Whether what it is told to play is lost.
    virtual bool isSilent() const { return true; }

    /// Gets a short sound ready, so that it starts without delay.
    virtual void preload(const std::filesystem::path&) {}
    virtual void start(SoundId, const std::filesystem::path&, Mix) {}
    virtual void adjust(SoundId, Mix) {}
    virtual void stop(SoundId) {}
};

/// The system's speakers, or the silent side if there are none. The sound libraries' own lines are kept from standard
/// error, as far as they let themselves be quieted.
std::unique_ptr<AudioOutput> openSpeakers();

} // namespace morvex
