#pragma once

#include "engine/files/files.hpp"
#include "engine/files/stores.hpp"

namespace morvex {

/// The folder that holds all that one player keeps on this machine. It stays locked while this object lives, so that
/// two games never write over each other.
class Profile {
public:
    /// "morvex" in the XDG data home.
    static std::filesystem::path defaultFolder();

    /// Creates the folder if need be. Throws FileError if it is unusable or another game has it open.
    explicit Profile(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    /// Random, made on first use of the profile. It logs the player in: treat it as a password.
    const std::string& deviceId() const { return deviceId_; }
    Preferences& preferences() { return preferences_; }
    SaveFile& saveFile() { return saveFile_; }

private:
    struct Lock : FileDescriptor {
        explicit Lock(const std::filesystem::path& folder);
    };

    std::filesystem::path folder_;
    Lock lock_;
    std::string deviceId_;
    Preferences preferences_;
    SaveFile saveFile_;
};

/// The running game's profile and its two stores.
Profile& profile();
Preferences& preferences();
SaveFile& saveFile();

} // namespace morvex
