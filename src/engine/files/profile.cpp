#include "engine/files/profile.hpp"

#include "engine/core/runtime.hpp"
#include "engine/files/cipher.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>

namespace morvex {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDeviceIdSize = 16;

int openLockFile(const fs::path& folder) {
    std::error_code error; // A folder that could not be made shows when the lock file is opened.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

/// The random bytes kept in `file` as hexadecimal digits; made now if it is missing or damaged.
std::string keptSecret(const fs::path& file, std::size_t size) {
    if (const auto text = readFile(file)) {
        const auto secret = fromHex(text->substr(0, text->find('\n')));
        if (secret && secret->size() == size) return *secret;
        setAside(file);
    }
    std::string secret = secureRandomBytes(size);
    writeFileWhole(file, toHex(secret) + '\n');
    return secret;
}

} // namespace

fs::path Profile::defaultFolder() {
    // The XDG rules say that a relative path is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "morvex";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/morvex";
    throw FileError("no home folder to keep the profile in; name a folder with --profile");
}

Profile::Lock::Lock(const fs::path& folder) : FileDescriptor(openLockFile(folder)) {
    if (get() >= 0 && ::flock(get(), LOCK_EX | LOCK_NB) == 0) return;
    const std::string cause =
        errno == EWOULDBLOCK ? "another game has it open" : std::generic_category().message(errno);
    throw FileError(fmt::format("cannot use the profile {}: {}", folder.string(), cause));
}

Profile::Profile(fs::path folder)
    : folder_(std::move(folder)), lock_(folder_), deviceId_(toHex(keptSecret(folder_ / "device-id", kDeviceIdSize))),
      preferences_(folder_ / "preferences.json"),
      saveFile_(folder_ / "save.json", keptSecret(folder_ / "save.key", kSealKeySize)) {}

Profile& profile() {
    return runWide<Profile>();
}

Preferences& preferences() {
    return profile().preferences();
}

SaveFile& saveFile() {
    return profile().saveFile();
}

} // namespace morvex
