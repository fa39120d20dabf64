#include "engine/draw/picture.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/files/files.hpp"

#include <algorithm>
#include <future>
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
    Cache() { scenes().onLoaded(*this, &Cache::settle); }

    /// Drops what the scene left behind, and decodes what the new one may draw, side by side: else its first frame
    /// would decode one picture after another, and a picture first shown later in the scene would hold up that frame.
    void settle() {
        releaseUnused();
        std::vector<std::shared_ptr<Source>> waiting;
        for (const auto& [path, source] : byPath) {
            if (source->loader) waiting.push_back(source);
        }
        decode(waiting);
    }

    static void decode(const std::vector<std::shared_ptr<Source>>& sources) {
        std::vector<std::filesystem::path> files;
        for (const auto& source : sources) files.push_back(fileOf(source->name));
        std::vector<std::packaged_task<std::optional<Bitmap>()>> tasks;
        std::vector<std::future<std::optional<Bitmap>>> decoded;
        for (const auto& file : files) {
            decoded.push_back(tasks.emplace_back([&file] { return decodeFile(file); }).get_future());
        }
        const auto decoders = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
        {
            std::vector<std::jthread> workers;
            for (unsigned first = 0; first < decoders; ++first) {
                workers.emplace_back([&tasks, first, decoders] {
                    for (std::size_t i = first; i < tasks.size(); i += decoders) tasks[i]();
                });
            }
        }
        // Back on the game's thread, where a problem may be reported.
        for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->finish([&] { return decoded[i].get(); });
    }

    std::unordered_map<std::string, std::shared_ptr<Source>> byPath;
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

Picture::operator bool() const {
    return source_ && (source_->loader || source_->bitmap);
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
