// The files of a profile that a player can edit or damage: the preferences, the save file and settings.json. Whatever
// they hold, reading them must give values or set the file aside, never crash.

#include "engine/core/problems.hpp"
#include "engine/files/cipher.hpp"
#include "engine/files/settings.hpp"
#include "engine/files/stores.hpp"
#include "fuzz_folder.hpp"

using namespace morvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch;
    scratch.clear();
    const std::string_view bytes = fuzz::bytesOf(data, size);

    Preferences preferences(scratch.write("preferences.json", bytes));
    preferences.getInt("StaminaCount", 5);
    preferences.getString("DisplayName");
    preferences.setInt("StaminaCount", 4);
    preferences.save();

    SaveFile save(scratch.write("save.json", bytes), std::string(kSealKeySize, 'k'));
    for (const char* key : {"UserDto", "UserConfigDto", "UserMissionDtoList", "UserPhotoDtoList"}) save.read(key);
    save.write("UserConfigDto", "{}");
    if (save.read("UserConfigDto") != "{}") __builtin_trap();

    try {
        Settings settings(dataPath("settings.json"), scratch.write("settings.json", bytes));
        settings.text("service");
    } catch (const SettingsError&) {
    }
    // An unknown setting is only a problem; the list would grow with every such input.
    takeProblems();
    return 0;
}
