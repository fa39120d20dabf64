// Fetching and deciphering the archives that are packaged with the game.
#include "engine/files/archive.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/state/seekable_aes_stream.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

std::string fetch(std::string_view key) {
    const auto file = dataPath(fmt::format("Android/e{}", key));
    try {
        // An absent file becomes a FileError inside the try, so it leaves with the same prefix as
        // a failed read.
        if (auto bytes = readFile(file)) return std::move(*bytes);
        throw FileError(fmt::format("{} is missing", file.string()));
    } catch (const FileError& error) {
        throw FileError(fmt::format("OBB request failed: {}", error.what()));
    }
}

// The archive's key doubles as the salt, so each name gives its own cipher key, and a file stored
// under another name no longer deciphers.
std::unique_ptr<Stream> Uncryptor(std::string bytes, std::string_view key) {
    auto enciphered = std::make_unique<MemoryStream>(std::move(bytes));
    return std::make_unique<SeekableAesStream>(std::move(enciphered), settings().text("archivePassword"), key);
}

std::shared_ptr<ZipArchive> open(std::string_view key) {
    auto stream = Uncryptor(fetch(key), key);
    // Deciphering has no check of its own: a wrong password just yields garbage, which shows only
    // when the zip is parsed. fetch() stays outside the try and keeps its own message.
    try {
        return std::make_shared<ZipArchive>(std::move(stream));
    } catch (const FileError& error) {
        throw FileError(fmt::format("the archive {} is damaged or has another password: {}", key, error.what()));
    }
}

} // namespace

std::shared_ptr<ZipArchive> GameResourceManager::readArchive(std::string_view key) {
    if (key.empty()) return nullptr;
    // Creates a null entry that stays null if opening fails, which is what lets a later request
    // try again.
    auto& archive = archiveCache_[std::string(key)];
    if (!archive) guarded([&] { archive = open(key); });
    return archive;
}

} // namespace morvex
