/*
 * Makes a uniquely named folder in the system's temporary directory for as long as the object
 * lives. Copying is forbidden, so that no second object removes the same path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace morvex {

/// A new, empty folder that is removed again with all that it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "morvex-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // A failed removal is passed over, as a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace morvex
