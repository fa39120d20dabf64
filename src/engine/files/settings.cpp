/*
 * Loads typed settings from two JSON files into one table and answers look-ups from it. The
 * defaults go in first and fix the keys and types; each override must then pass the same check as
 * a later call of `set`. Errors found while reading a file gain its name on the way out, so that
 * the message says where to look.
 */
#include "engine/files/settings.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/runtime.hpp"
#include "engine/files/files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace morvex {
namespace {

using nlohmann::json;

std::string_view typeName(const Settings::Value& value) {
    // The names follow the order of the alternatives in Settings::Value and must change along with
    // it.
    constexpr std::array kNames{"true or false", "a number", "a text"};
    return kNames.at(value.index());
}

Settings::Value toValue(const std::string& key, const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Whole numbers and fractions both become double, so a default of 0.5 can be overridden by 1.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    // Null, arrays and objects end up here. Dumping the key as JSON quotes and escapes it, so a
    // line break in it can't split the message.
    throw SettingsError(fmt::format("the setting {} cannot be {}", json(key).dump(), value.type_name()));
}

json parseObject(const std::string& text) {
    // The parser's own message quotes the text, which may hold a password.
    json object = json::parse(text, nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object
    // either; one test covers both cases.
    if (!object.is_object()) throw SettingsError("not a valid JSON object");
    return object;
}

/// Hands each setting of the file to `take`. False if there is no such file.
bool readEach(const std::filesystem::path& file, const std::function<void(const std::string&, const json&)>& take) {
    const auto text = readFile(file);
    if (!text) return false;
    try {
        const json object = parseObject(*text);
        for (const auto& [key, value] : object.items()) take(key, value);
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
    return true;
}

std::string noSuchSetting(std::string_view key) {
    return fmt::format("there is no setting {}", json(key).dump());
}

// Works on a const or a mutable table and returns a reference of the same kind, so `get` can only
// read while `set` can assign.
auto& find(auto& values, std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) throw SettingsError(noSuchSetting(key));
    return entry->second;
}

SettingsError wrongType(std::string_view key, const Settings::Value& value) {
    return SettingsError(fmt::format("the setting \"{}\" must be {}", key, typeName(value)));
}

} // namespace

Settings& settings() {
    return runWide<Settings>();
}

Settings::Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    const auto addDefault = [this](const std::string& key, const json& value) {
        values_.emplace(key, toValue(key, value));
    };
    if (!readEach(defaults, addDefault))
        throw SettingsError(fmt::format("the default settings {} are missing", defaults.string()));
    // A setting that this version has retired, or a misspelt one, is no reason to keep the player out of the game.
    readEach(overrides, [&](const std::string& key, const json& value) {
        // This comes before `toValue`, so an unknown key is merely reported even if its value is
        // null or a list.
        if (!values_.contains(key))
            return reportProblem(fmt::format("{}: {}, so it is ignored", overrides.string(), noSuchSetting(key)));
        set(key, toValue(key, value));
    });
}

// The reference points into the table, so a text obtained from it changes when `set` overrides
// that key.
template <class T>
const T& Settings::get(std::string_view key) const {
    const Value& value = find(values_, key);
    if (!std::holds_alternative<T>(value)) throw wrongType(key, value);
    return std::get<T>(value);
}

bool Settings::flag(std::string_view key) const {
    return get<bool>(key);
}

double Settings::number(std::string_view key) const {
    return get<double>(key);
}

const std::string& Settings::text(std::string_view key) const {
    return get<std::string>(key);
}

void Settings::set(std::string_view key, Value value) {
    Value& current = find(values_, key);
    // A setting never changes its type: where the default is a number, the text "1" is refused,
    // and the old value stays.
    if (current.index() != value.index()) throw wrongType(key, current);
    current = std::move(value);
}

} // namespace morvex
