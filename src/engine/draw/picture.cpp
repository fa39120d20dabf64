#include "engine/draw/picture.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/files/files.hpp"

#include <unordered_map>
#include <utility>

namespace morvex {
namespace {

std::filesystem::path fileOf(const std::string& path) {
    return dataPath(path + ".png");
}

} // namespace

struct Picture::Source {
    std::string name;
    /// Dropped once it has been tried.
    Loader loader;
    bool isResource = false;
    std::optional<Bitmap> bitmap;
};

struct Picture::Cache : Referable {
    Cache() { scenes().onLoaded(*this, &Picture::releaseUnused); }

    std::unordered_map<std::string, std::shared_ptr<Source>> byPath;
};

Picture::Picture(const std::string& path) {
    if (path.empty()) return;
    auto& cache = runWide<Cache>().byPath;
    if (const auto found = cache.find(path); found != cache.end()) {
        source_ = found->second;
    } else if (exists(path)) {
        source_ = cache[path] = std::make_shared<Source>(
            path, [path] { return readFile(fileOf(path)); }, true);
    } else {
        reportProblem("Missing picture: " + path);
    }
}

Picture::Picture(std::string name, Loader loader)
    : source_(std::make_shared<Source>(std::move(name), std::move(loader))) {}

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
        guarded([&] {
            if (const auto bytes = std::exchange(source_->loader, nullptr)()) source_->bitmap = Bitmap::decode(*bytes);
        });
        if (!source_->bitmap && source_->isResource) reportProblem("Damaged picture: " + source_->name);
    }
    return source_->bitmap ? &*source_->bitmap : nullptr;
}

} // namespace morvex
