#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvex {

/// A file could not be read or written. The message is one line that names the file and the cause.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file's bytes, or nothing if there is no such file. Throws FileError if it exists and cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file, readable by its owner only. After a crash, or a FileError, it holds the old bytes or the new.
void writeFileWhole(const std::filesystem::path& file, std::string_view bytes);

/// The first of "<name>.damaged", "<name>.damaged-2" and so on that is not taken.
std::string asideName(const std::string& name, const std::function<bool(const std::string&)>& isTaken);

/// Renames a damaged file so that nothing overwrites it, and reports the problem. Throws FileError if it can't.
void setAside(const std::filesystem::path& file);

/// An open file, closed with this object. Negative when the call that should have opened it failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace morvex
