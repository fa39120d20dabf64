/*
 * Keeps small tables of texts in memory and mirrors them to JSON files, either in the clear or
 * with each entry sealed. Changes only mark the table, and a flush writes it whole. Preferences
 * leave the flush to their caller, while SaveFile flushes after each change.
 */
#include "engine/files/stores.hpp"

#include "engine/core/problems.hpp"
#include "engine/files/cipher.hpp"
#include "engine/files/files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace morvex {

KeyValueFile::KeyValueFile(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    try {
        // Bad syntax and values that are not texts both throw before the assignment, so `entries_`
        // is still empty when the file is set aside.
        entries_ = nlohmann::json::parse(*text).get<decltype(entries_)>();
    } catch (const nlohmann::json::exception&) {
        setAside(file_);
    }
}

std::optional<std::string> KeyValueFile::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

void KeyValueFile::set(std::string_view key, std::string text) {
    // Setting the same text again leaves the table unmarked and saves a write.
    if (find(key) == text) return;
    entries_[std::string(key)] = std::move(text);
    changed_ = true;
}

void KeyValueFile::erase(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_ = true;
}

bool KeyValueFile::flush() {
    if (!changed_) return true;
    try {
        // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw an exception
        // that the handler below doesn't catch.
        writeFileWhole(file_, nlohmann::json(entries_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        // Cleared only after the write succeeded, so a failed flush is tried again by the next
        // one.
        changed_ = false;
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
    return !changed_;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12px" or an overflow gives
    // the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return table_.find(key).value_or(std::string(fallback));
}

std::optional<std::string> SaveFile::read(std::string_view key) {
    const auto stored = table_.find(key);
    if (!stored) return std::nullopt;
    // The key doubles as the label, so an entry copied under another key doesn't open. Text that
    // isn't hexadecimal arrives as no bytes and fails as too short.
    auto text = unseal(key_, key, fromHex(*stored).value_or(""));
    if (!text) setAside(key);
    return text;
}

bool SaveFile::write(std::string_view key, std::string_view text) {
    table_.set(key, toHex(seal(key_, key, text)));
    return table_.flush();
}

void SaveFile::remove(std::string_view key) {
    table_.erase(key);
    table_.flush();
}

void SaveFile::setAside(std::string_view key) {
    auto stored = table_.find(key);
    if (!stored) return;
    const std::string aside = asideName(std::string(key), [this](const std::string& name) { return exists(name); });
    // The copy is added before the original is erased, and the flush in `remove` writes both
    // changes together, so the file never lacks both.
    table_.set(aside, std::move(*stored));
    remove(key);
    reportProblem(fmt::format("the entry {} of {} is damaged; it was kept as {}", key, table_.path().string(), aside));
}

} // namespace morvex
