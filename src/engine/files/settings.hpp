#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace morvex {

/// A settings file or a look-up is wrong. The message is one line that says where and how.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's configuration: the defaults shipped with it, overridden by the player's own file. The defaults decide
/// which settings exist and of what type, so a new setting is one more line in content/settings/settings.json.
class Settings {
public:
    /// Throws SettingsError if a file is not a flat JSON object, or an override is of the wrong type. An override that
    /// is unknown is a problem, and ignored. The file of overrides need not exist.
    Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides);

    bool flag(std::string_view key) const;
    double number(std::string_view key) const;
    const std::string& text(std::string_view key) const;

    using Value = std::variant<bool, double, std::string>;
    /// Overrides a setting for this run only, as a command-line option does.
    void set(std::string_view key, Value value);

private:
    template <class T>
    const T& get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

/// The running game's settings.
Settings& settings();

} // namespace morvex
