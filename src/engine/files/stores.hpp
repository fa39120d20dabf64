#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvex {

/// Texts under keys, mirrored in one JSON file. A file that isn't such a table is set aside and the table starts
/// empty; a write that fails is reported and leaves the old file.
class KeyValueFile {
public:
    explicit KeyValueFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }
    std::optional<std::string> find(std::string_view key) const;
    void set(std::string_view key, std::string text);
    void erase(std::string_view key);
    /// Writes the table if it differs from the file. False if that failed.
    bool flush();

private:
    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool changed_ = false;
};

/// Small values kept between runs, in the clear. Changes reach the disk with `save` and when the game closes.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file) : table_(std::move(file)) {}

    bool has(std::string_view key) const { return table_.find(key).has_value(); }
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value) { table_.set(key, std::to_string(value)); }
    void setString(std::string_view key, std::string value) { table_.set(key, std::move(value)); }
    void remove(std::string_view key) { table_.erase(key); }
    bool save() { return table_.flush(); }

private:
    KeyValueFile table_;
};

/// Texts under keys, each encrypted and authenticated under the profile's key. Every change is written at once.
class SaveFile {
public:
    SaveFile(std::filesystem::path file, std::string key) : table_(std::move(file)), key_(std::move(key)) {}

    bool exists(std::string_view key) const { return table_.find(key).has_value(); }
    /// The entry's text. Nothing if there is none, or if it was altered: then it is set aside.
    std::optional<std::string> read(std::string_view key);
    /// False if the file could not be written. The problem is reported, and the next change tries again.
    bool write(std::string_view key, std::string_view text);
    void remove(std::string_view key);
    /// Keeps an entry that can't be understood under the key "<key>.damaged", and reports the problem.
    void setAside(std::string_view key);

private:
    KeyValueFile table_;
    std::string key_;
};

} // namespace morvex
