#include "foundation/state/resources.hpp"

#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "foundation/state/seekable_aes_stream.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

std::string fetch(std::string_view key) {
    const auto file = dataPath(fmt::format("Android/e{}", key));
    try {
        if (auto bytes = readFile(file)) return std::move(*bytes);
        throw FileError(fmt::format("{} is missing", file.string()));
    } catch (const FileError& error) {
        throw FileError(fmt::format("OBB request failed: {}", error.what()));
    }
}

std::unique_ptr<Stream> Uncryptor(std::string bytes, std::string_view key) {
    auto enciphered = std::make_unique<MemoryStream>(std::move(bytes));
    return std::make_unique<SeekableAesStream>(std::move(enciphered), settings().text("archivePassword"), key);
}

std::shared_ptr<ZipArchive> open(std::string_view key) {
    auto stream = Uncryptor(fetch(key), key);
    try {
        return std::make_shared<ZipArchive>(std::move(stream));
    } catch (const FileError& error) {
        throw FileError(fmt::format("the archive {} is damaged or has another password: {}", key, error.what()));
    }
}

} // namespace

const Picture& GameResourceManager::GetResource(const std::string& filePath) {
    return resourcesList_.try_emplace(filePath, filePath).first->second;
}

const Layout& GameResourceManager::GetResourcePrefab(const std::string& filePath) {
    const auto [entry, isNew] = resourcesPrefabList_.try_emplace(filePath);
    if (isNew) entry->second = scenes().findTemplate(filePath);
    return entry->second;
}

std::shared_ptr<ZipArchive> GameResourceManager::readArchive(std::string_view key) {
    if (key.empty()) return nullptr;
    auto& archive = archiveCache_[std::string(key)];
    if (!archive) guarded([&] { archive = open(key); });
    return archive;
}

Picture GameResourceManager::photo(std::string_view filePass) {
    const auto archive = readArchive(kPhotoArchive);
    if (!archive) return {};
    const std::string name = fmt::format("{}.png", filePass.substr(filePass.rfind('/') + 1));
    if (!archive->contains(name)) {
        reportProblem(fmt::format("missing photo: {}", name));
        return {};
    }
    return Picture(name, [archive, name] {
        std::optional<std::string> bytes;
        guarded([&] { bytes = archive->read(name); });
        return bytes;
    });
}

} // namespace morvex
