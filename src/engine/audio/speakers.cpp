#include "engine/audio/output.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace morvex {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestKeptSeconds = 2.5; // Anything longer is streamed.
// The short sounds heard last are kept decoded within this; a voice is heard once in a while, and all of them took
// 54 MB.
constexpr std::size_t kKeptBytes = std::size_t{8} << 20;
constexpr sf_count_t kChunkFrames = 8192;
constexpr int kChunksAhead = 4;
constexpr auto kFeedInterval = std::chrono::milliseconds(20);

/// Decodes a sound file into OpenAL buffers, as 16-bit samples. A file that can't be read counts as empty.
class Decoder {
public:
    explicit Decoder(const fs::path& path) : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {}

    bool isShort() const { return static_cast<double>(info_.frames) <= kLongestKeptSeconds * info_.samplerate; }
    sf_count_t frames() const { return info_.frames; }
    bool rewind() { return file_ && sf_seek(file_.get(), 0, SEEK_SET) == 0; }

    /// Puts the next frames into the buffer. The bytes that it holds; none at the end.
    std::size_t fill(ALuint buffer, sf_count_t frames) {
        if (!file_ || info_.channels > 2) return 0;
        std::vector<short> decoded(static_cast<std::size_t>(frames * info_.channels));
        decoded.resize(static_cast<std::size_t>(sf_readf_short(file_.get(), decoded.data(), frames) * info_.channels));
        if (decoded.empty()) return 0;
        const std::size_t bytes = decoded.size() * sizeof(short);
        alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.data(),
                     static_cast<ALsizei>(bytes), info_.samplerate);
        return bytes;
    }

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

struct Buffer {
    Buffer() { alGenBuffers(1, &name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

/// One sound being played: from a kept buffer, or from a file a few chunks at a time.
class Playing {
public:
    Playing(const Buffer& whole, Mix mix) : whole_(whole.name) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole.name));
        adjust(mix);
        alSourcePlay(source_);
    }

    Playing(Decoder stream, Mix mix) : stream_(std::move(stream)), chunks_(kChunksAhead) {
        alGenSources(1, &source_);
        adjust(mix);
        for (const Buffer& chunk : chunks_) enqueue(chunk.name);
        alSourcePlay(source_);
    }

    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;
    ~Playing() { alDeleteSources(1, &source_); }

    bool plays(const Buffer& whole) const { return whole_ == whole.name; }

    void adjust(Mix mix) {
        loop_ = mix.loop;
        alSourcef(source_, AL_GAIN, mix.volume);
        alSourcef(source_, AL_PITCH, mix.pitch);
        alSourcei(source_, AL_LOOPING, loop_ && !stream_);
    }

    /// Refills what has been heard. False once the sound has ended.
    bool feed() {
        // Asked first: a source that stops during the refill still has heard chunks queued, and must not replay them.
        const bool running = query(AL_SOURCE_STATE) == AL_PLAYING;
        if (!stream_) return running;
        for (int heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(source_, 1, &chunk);
            enqueue(chunk);
        }
        if (query(AL_BUFFERS_QUEUED) == 0) return false;
        if (!running) alSourcePlay(source_); // It ran dry.
        return true;
    }

private:
    void enqueue(ALuint chunk) {
        if (stream_->fill(chunk, kChunkFrames) > 0 ||
            (loop_ && stream_->rewind() && stream_->fill(chunk, kChunkFrames) > 0))
            alSourceQueueBuffers(source_, 1, &chunk);
    }

    int query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    std::optional<Decoder> stream_;
    std::vector<Buffer> chunks_;
    ALuint whole_ = 0;
    ALuint source_ = 0;
    bool loop_ = false;
};

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

/// An OpenAL context, current while it lives.
class Context {
public:
    explicit Context(Device device) : device_(std::move(device)), context_(alcCreateContext(device_.get(), nullptr)) {
        alcMakeContextCurrent(context_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
    }

private:
    Device device_;
    ALCcontext* context_;
};

/// The real side. Every order is passed to one thread, which does all the decoding, so no sound holds up a frame.
class Speakers final : public AudioOutput {
public:
    explicit Speakers(Device device)
        : context_(std::move(device)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    bool isSilent() const override { return false; }

    void preload(const fs::path& file) override {
        const std::scoped_lock lock(mutex_);
        toPreload_.push_back(file);
    }

    void start(SoundId id, const fs::path& file, Mix mix) override {
        order([this, id, file, mix] {
            if (auto stream = keepOrStream(file, false))
                playing_.try_emplace(id, std::move(*stream), mix);
            else
                playing_.try_emplace(id, kept_.at(file).buffer, mix);
        });
    }

    void adjust(SoundId id, Mix mix) override {
        order([this, id, mix] {
            if (const auto sound = playing_.find(id); sound != playing_.end()) sound->second.adjust(mix);
        });
    }

    void stop(SoundId id) override {
        order([this, id] { playing_.erase(id); });
    }

private:
    using Order = std::function<void()>;

    void order(Order order) {
        const std::scoped_lock lock(mutex_);
        orders_.push_back(std::move(order));
        ordered_.notify_one();
    }

    /// What to do next. Preloading is left for the moments in which nothing else is asked.
    std::vector<Order> waitForOrders(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!ordered_.wait_for(lock, stop, kFeedInterval, [this] { return !orders_.empty(); }) && !toPreload_.empty()) {
            orders_.emplace_back([this, file = toPreload_.back()] { keepOrStream(file, true); });
            toPreload_.pop_back();
        }
        return std::exchange(orders_, {});
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const Order& order : waitForOrders(stop)) order();
            for (auto sound = playing_.begin(); sound != playing_.end();)
                sound = sound->second.feed() ? std::next(sound) : playing_.erase(sound);
        }
    }

    /// A decoder for a long file; a short one is in `kept_` afterwards. A preloaded one stays there.
    std::optional<Decoder> keepOrStream(const fs::path& file, bool preloaded) {
        if (const auto found = kept_.find(file); found != kept_.end()) {
            found->second.lastUse = ++uses_;
            found->second.preloaded = found->second.preloaded || preloaded;
            return std::nullopt;
        }
        Decoder decoder(file);
        if (!decoder.isShort()) return decoder;
        makeRoom();
        Kept& kept = kept_[file];
        kept.bytes = decoder.fill(kept.buffer.name, decoder.frames());
        kept.lastUse = ++uses_;
        kept.preloaded = preloaded;
        keptBytes_ += kept.bytes;
        return std::nullopt;
    }

    /// Lets go of the sounds heard longest ago, past the budget, unless they were preloaded or are playing.
    void makeRoom() {
        while (keptBytes_ > kKeptBytes) {
            auto oldest = kept_.end();
            for (auto sound = kept_.begin(); sound != kept_.end(); ++sound) {
                if (sound->second.preloaded || isPlaying(sound->second.buffer)) continue;
                if (oldest == kept_.end() || sound->second.lastUse < oldest->second.lastUse) oldest = sound;
            }
            if (oldest == kept_.end()) return;
            keptBytes_ -= oldest->second.bytes;
            kept_.erase(oldest);
        }
    }

    bool isPlaying(const Buffer& buffer) const {
        return std::ranges::any_of(playing_, [&](const auto& sound) { return sound.second.plays(buffer); });
    }

    struct Kept {
        Buffer buffer;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        bool preloaded = false;
    };

    Context context_;
    std::map<fs::path, Kept> kept_;
    std::size_t keptBytes_ = 0;
    std::uint64_t uses_ = 0;
    std::map<SoundId, Playing> playing_;

    std::mutex mutex_; // Guards the two lists; the maps above belong to the thread.
    std::condition_variable_any ordered_;
    std::vector<Order> orders_;
    std::vector<fs::path> toPreload_;
    std::jthread thread_;
};

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

using Library = std::unique_ptr<void, int (*)(void*)>;

/// OpenAL Soft logs its errors, and ALSA the devices that it cannot find, on standard error: a machine without speakers
/// would greet the player with a dozen lines. A log level that the player has chosen for OpenAL stays. ALSA's handler
/// lasts while its library is loaded: keep the answer until OpenAL has loaded it too.
Library quietTheLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    Library alsa(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL), dlclose);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    const auto set = alsa ? reinterpret_cast<SetHandler>(dlsym(alsa.get(), "snd_lib_error_set_handler")) : nullptr;
    if (set) set(ignoreAlsa);
    return alsa;
}

} // namespace

std::unique_ptr<AudioOutput> openSpeakers() {
    const Library alsa = quietTheLibraries();
    Device device(alcOpenDevice(nullptr), alcCloseDevice);
    if (!device) return std::make_unique<AudioOutput>();
    return std::make_unique<Speakers>(std::move(device));
}

} // namespace morvex
