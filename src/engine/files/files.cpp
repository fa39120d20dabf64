/*
 * Reads and replaces whole files through POSIX calls, so that a crash can't leave a half-written
 * file under the real name. A replacement is written and synced under a temporary name, renamed
 * over the old file, and made durable by syncing the folder. Damaged files are moved to a free
 * name instead of being overwritten. Errors are built from errno, so they must be created before
 * another call can change it.
 */
#include "engine/files/files.hpp"

#include "engine/core/problems.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace morvex {
namespace fs = std::filesystem;

namespace {

FileError failure(std::string_view action, const fs::path& file) {
    const std::string cause = std::generic_category().message(errno);
    return FileError(fmt::format("cannot {} {}: {}", action, file.string(), cause));
}

bool writeAndSync(const fs::path& file, std::string_view bytes) {
    const FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (out.get() < 0) return false;
    // One write may take only part of the bytes, and a signal may interrupt it before it takes
    // any; both cases go round again with what is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(out.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(out.get()) == 0;
}

bool syncFolderOf(const fs::path& file) {
    // The rename is recorded in the folder, which therefore needs its own sync. Making the path
    // absolute gives a bare file name a parent to open.
    const FileDescriptor folder(::open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.get() >= 0 && ::fsync(folder.get()) == 0;
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> readFile(const fs::path& file) {
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // Only a missing file counts as nothing; a refused permission, for example, throws.
    if (in.get() < 0 && errno == ENOENT) return std::nullopt;
    if (in.get() < 0) throw failure("read", file);

    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = ::read(in.get(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) throw failure("read", file);
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void writeFileWhole(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = file.string() + ".tmp";
    if (writeAndSync(temporary, bytes) && ::rename(temporary.c_str(), file.c_str()) == 0 && syncFolderOf(file)) return;
    // Built before the unlink, which could replace errno and so the reported cause.
    const FileError error = failure("write", file);
    ::unlink(temporary.c_str());
    throw error;
}

std::string asideName(const std::string& name, const std::function<bool(const std::string&)>& isTaken) {
    std::string aside = name + ".damaged";
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged-{}", name, number);
    return aside;
}

void setAside(const fs::path& file) {
    // A rename silently replaces an existing target, so a free name is looked for first. The
    // suffix is added to the full path, which keeps the file in its folder.
    const fs::path aside = asideName(file, [](const std::string& name) { return ::access(name.c_str(), F_OK) == 0; });
    if (::rename(file.c_str(), aside.c_str()) != 0) throw failure("set aside the damaged file", file);
    reportProblem(fmt::format("{} is damaged; it was kept as {}", file.string(), aside.filename().string()));
}

} // namespace morvex
