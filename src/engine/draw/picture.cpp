#include "engine/draw/picture.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/files/files.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>
#include <utility>

namespace morvex {
namespace {

// Enough to hide the few large pictures of a scene behind one another, and few enough to leave the machine free.
constexpr unsigned kMostDecoders = 4;

std::filesystem::path fileOf(const std::string& path) {
    return dataPath(path + ".png");
}

/// Touches nothing that the game shares, so that it may run beside the frame.
std::optional<Bitmap> decodeFile(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

/// A worker has no way to report a problem: a failure comes back as no bitmap, which the game's thread reports.
std::optional<Bitmap> decodeGuarded(const std::filesystem::path& file) noexcept {
    try {
        return decodeFile(file);
    } catch (...) {
        return std::nullopt;
    }
}

std::uintmax_t fileSize(const std::filesystem::path& file) {
    std::error_code unreadable;
    const auto size = std::filesystem::file_size(file, unreadable);
    return unreadable ? 0 : size;
}

} // namespace

struct Picture::Source {
    std::string name;
    /// Dropped once it has been tried.
    Loader loader;
    bool isResource = false;
    std::optional<Bitmap> bitmap;

    /// Takes the decoded bitmap. A resource ought to be whole: if it is not, that is a problem.
    void finish(const std::function<std::optional<Bitmap>()>& decode) {
        guarded([&] { bitmap = decode(); });
        loader = nullptr;
        if (!bitmap && isResource) reportProblem("Damaged picture: " + name);
    }
};

struct Picture::Cache : Referable {
    Cache() { scenes().onStarted(*this, &Cache::settle); }

    /// Drops what the scene left behind, and decodes what the new one may draw, side by side: else its first frame
    /// would decode one picture after another, and a picture first shown later in the scene would hold up that frame.
    /// This waits for the scene's first runs, which choose some of the pictures that it shows, such as home's office.
    void settle() {
        const bool keeps = scenes().activeName() == keeper;
        // What the kept scene held last time and holds no longer goes now.
        if (keeps) kept.clear();
        releaseUnused();
        std::vector<std::shared_ptr<Source>> waiting;
        for (const auto& [path, source] : byPath) {
            if (source->loader) waiting.push_back(source);
        }
        decode(waiting);
        if (keeps) {
            for (const auto& [path, source] : byPath) kept.push_back(source);
        }
    }

    static void decode(const std::vector<std::shared_ptr<Source>>& sources) {
        struct Job {
            std::filesystem::path file;
            std::uintmax_t size;
            std::shared_ptr<Source> source;
            std::optional<Bitmap> bitmap;
        };
        std::vector<Job> jobs;
        for (const auto& source : sources) {
            auto file = fileOf(source->name);
            const auto size = fileSize(file);
            jobs.push_back({std::move(file), size, source, std::nullopt});
        }
        // The largest first, each to the next free decoder, so that no decoder is left with a large one at the end.
        std::ranges::sort(jobs, std::greater{}, &Job::size);
        std::atomic<std::size_t> next = 0;
        {
            std::vector<std::jthread> workers;
            const auto decoders = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
            for (unsigned worker = 0; worker < std::min<std::size_t>(decoders, jobs.size()); ++worker) {
                workers.emplace_back([&] {
                    for (std::size_t i = next++; i < jobs.size(); i = next++) {
                        jobs[i].bitmap = decodeGuarded(jobs[i].file);
                    }
                });
            }
        }
        // Back on the game's thread, where a problem may be reported.
        for (auto& job : jobs) job.source->finish([&] { return std::move(job.bitmap); });
    }

    std::unordered_map<std::string, std::shared_ptr<Source>> byPath;
    /// The scene whose pictures outlast it, and what it held at its last load.
    std::string keeper;
    std::vector<std::shared_ptr<Source>> kept;
};

Picture::Picture(const std::string& path) {
    if (path.empty()) return;
    auto& cache = runWide<Cache>().byPath;
    if (const auto found = cache.find(path); found != cache.end()) {
        source_ = found->second;
    } else if (exists(path)) {
        source_ = cache[path] = std::make_shared<Source>(Source{path, [path] { return readFile(fileOf(path)); }, true});
    } else {
        reportProblem("Missing picture: " + path);
    }
}

Picture::Picture(std::string name, Loader loader)
    : source_(std::make_shared<Source>(Source{std::move(name), std::move(loader)})) {}

Picture::Picture(std::string name, Bitmap bitmap)
    : source_(std::make_shared<Source>(Source{.name = std::move(name), .bitmap = std::move(bitmap)})) {}

bool Picture::exists(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(fileOf(path), unreadable);
}

void Picture::releaseUnused() {
    std::erase_if(runWide<Cache>().byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Picture::keepSceneForNextVisit() {
    runWide<Cache>().keeper = scenes().activeName();
}

Picture::operator bool() const {
    return source_ && (source_->loader || source_->bitmap);
}

bool Picture::isDecoded() const {
    return source_ && !source_->loader;
}

std::string Picture::name() const {
    return source_ ? source_->name : "";
}

Vec2 Picture::size() const {
    return load() ? bitmap()->size() : Vec2{};
}

const Bitmap* Picture::bitmap() const {
    if (!source_) return nullptr;
    if (source_->loader) {
        source_->finish([&]() -> std::optional<Bitmap> {
            const auto bytes = source_->loader();
            return bytes ? Bitmap::decode(*bytes) : std::nullopt;
        });
    }
    return source_->bitmap ? &*source_->bitmap : nullptr;
}

} // namespace morvex
