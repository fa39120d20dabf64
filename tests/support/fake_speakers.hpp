#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"

namespace morvex {

/// Stands in for the speakers and knows what has been started and not stopped. Make it before anything plays.
class FakeSpeakers {
public:
    FakeSpeakers() { Runtime::current().emplace<Audio>(std::make_unique<Output>(sounds_)); }

    /// The mixes of the clips with that file name, such as "home" or "Click", the oldest first.
    std::vector<Mix> mixesOf(std::string_view name) const {
        std::vector<Mix> mixes;
        for (const auto& [id, sound] : *sounds_)
            if (sound.name == name) mixes.push_back(sound.mix);
        return mixes;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& [id, sound] : *sounds_) names.push_back(sound.name);
        return names;
    }

private:
    struct Heard {
        std::string name;
        Mix mix;
    };
    using Sounds = std::map<AudioOutput::SoundId, Heard>;

    struct Output : AudioOutput {
        explicit Output(std::shared_ptr<Sounds> shared) : sounds(std::move(shared)) {}
        void start(SoundId id, const std::filesystem::path& file, Mix mix) override {
            (*sounds)[id] = {file.stem(), mix};
        }
        void adjust(SoundId id, Mix mix) override { sounds->at(id).mix = mix; }
        void stop(SoundId id) override { sounds->erase(id); }

        std::shared_ptr<Sounds> sounds;
    };

    std::shared_ptr<Sounds> sounds_ = std::make_shared<Sounds>();
};

} // namespace morvex
