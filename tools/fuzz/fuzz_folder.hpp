#pragma once

#include "engine/core/problems.hpp"
#include "engine/core/runtime.hpp"
#include "engine/files/files.hpp"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace morvex::fuzz {

/// The run that problems go to, and an empty folder of its own for each input.
class Scratch {
public:
    Scratch() : folder_(std::filesystem::temp_directory_path() / ("morvex-fuzz-" + std::to_string(getpid()))) {}
    ~Scratch() { std::filesystem::remove_all(folder_); }

    /// An empty folder.
    const std::filesystem::path& clear() {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        takeProblems();
        return folder_;
    }

    std::filesystem::path write(const std::string& name, std::string_view bytes) {
        const auto file = folder_ / name;
        writeFileWhole(file, bytes);
        return file;
    }

private:
    Runtime runtime_;
    std::filesystem::path folder_;
};

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace morvex::fuzz
