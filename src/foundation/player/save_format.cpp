/*
 * Converts the player's records to JSON text and back, and shortens that text with two-character
 * tokens. One forEachField overload per record lists its names and members, and both write and
 * read walk that list, so the two directions can't drift apart. Reading goes through replace,
 * which fills a new object and moves it over the old one only if everything fitted. EncodeJson and
 * DecodeJson work on the finished text alone and share forEachSymbol.
 */
#include "foundation/player/save_format.hpp"

#include "foundation/util/strings.hpp"

#include <array>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using Json = nlohmann::json;

/// What each token stands for: "@" and the letter of kTokenLetters at the same position.
constexpr auto kSymbolTable = std::to_array<std::string_view>({
    "gameMoney",
    "bestScore",
    "totalBombSkillCount",
    "totalColorChangeSkillCount",
    "totalDeleteLineSkillCount",
    "totalBigBlockSkillCount",
    "totalRainbowBlockSkillCount",
    "totalBombSkillEraserBlockCount",
    "totalDeleteLineSkillEraserBlockCount",
    "totalScore",
    "bestGameMoney",
    "totalGameMoney",
    "bestEraserBlock",
    "totalEraserBlock",
    "totalPlay",
    "bestMaxCombo",
    "selectCharacterId",
    "gameMcoin",
    "totalGameMcoin",
    "StageClearMaxID",
    "CharacterList",
    "characterId",
    "userStageDtoList",
    "stageId",
    "MCoinCount",
    "userPhotoDtoList",
    "PhotoID",
    "PhotoCount",
    "FolderMaxNum",
    "LastStamina",
});
// Position ties a letter to its name: the first, gameMoney, is "@1" and the tenth, totalScore, is
// "@A". Reordering either list would make stored texts decode to the wrong names, so a new pair
// belongs at the end of both.
constexpr std::string_view kTokenLetters = "123456789ABCDEFGHIJKLMNOPQRSTU";
// Catches a name added without a letter, but not two entries that were swapped.
static_assert(kSymbolTable.size() == kTokenLetters.size());

// Neither this name nor the fields of a mission are in kSymbolTable, so missions keep their full
// names even in encoded text.
constexpr const char* kMissionList = "userMissionDtoList";
constexpr const char* kStageList = "userStageDtoList";
constexpr const char* kPhotoList = "userPhotoDtoList";

// The overloads below take auto& so that write can pass a const record and read a mutable one.
// Stripping the const here leaves exactly one overload to match each record type.
template <class T, class Dto>
concept Is = std::same_as<std::remove_const_t<T>, Dto>;

// Each record's stored fields, in order, for writing and reading alike.

void forEachField(Is<UserDto> auto& user, auto field) {
    field("gameMoney", user.gameMoney);
    field("bestScore", user.bestScore);
    field("totalBombSkillCount", user.totalBombSkillCount);
    field("totalColorChangeSkillCount", user.totalColorChangeSkillCount);
    field("totalDeleteLineSkillCount", user.totalDeleteLineSkillCount);
    field("totalBigBlockSkillCount", user.totalBigBlockSkillCount);
    field("totalRainbowBlockSkillCount", user.totalRainbowBlockSkillCount);
    field("totalBombSkillEraserBlockCount", user.totalBombSkillEraserBlockCount);
    field("totalDeleteLineSkillEraserBlockCount", user.totalDeleteLineSkillEraserBlockCount);
    field("totalScore", user.totalScore);
    field("bestGameMoney", user.bestGameMoney);
    field("totalGameMoney", user.totalGameMoney);
    field("bestEraserBlock", user.bestEraserBlock);
    field("totalEraserBlock", user.totalEraserBlock);
    field("totalPlay", user.totalPlay);
    field("bestMaxCombo", user.bestMaxCombo);
    field("selectCharacterId", user.selectCharacterId);
    field("gameMcoin", user.gameMcoin);
    field("totalGameMcoin", user.totalGameMcoin);
    field("StageClearMaxID", user.StageClearMaxID);
    field("CharacterList", user.CharacterList);
    field("FolderMaxNum", user.FolderMaxNum);
    field("LastStamina", user.LastStamina);
}

void forEachField(Is<UserConfigDto> auto& config, auto field) {
    field("seVolume", config.seVolume);
    field("bgmVolume", config.bgmVolume);
    field("voiceVolume", config.voiceVolume);
}

void forEachField(Is<UserCharacterDto> auto& character, auto field) {
    field("characterId", character.characterId);
}

void forEachField(Is<UserMissionDto> auto& mission, auto field) {
    field("missionId", mission.missionId);
    field("status", mission.status);
}

void forEachField(Is<UserStageDto> auto& stage, auto field) {
    field("stageId", stage.stageId);
    field("MCoinCount", stage.MCoinCount);
}

void forEachField(Is<UserPhotoDto> auto& photo, auto field) {
    field("PhotoID", photo.PhotoID);
    field("PhotoCount", photo.PhotoCount);
}

/// Formats the text itself, because the JSON library would write the volume 1 as 1.0 and 0.3f with sixteen digits.
template <class T>
std::string write(const T& value) {
    std::vector<std::string> items;
    if constexpr (std::is_arithmetic_v<T>) {
        return fmt::to_string(value);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& entry : value) items.push_back(write(entry));
        return fmt::format("[{}]", fmt::join(items, ","));
    } else {
        forEachField(value, [&](const char* name, const auto& field) {
            items.push_back(fmt::format("\"{}\":{}", name, write(field)));
        });
        // Doubled braces print as single ones, so this puts the joined fields between { and }.
        return fmt::format("{{{}}}", fmt::join(items, ","));
    }
}

// A stage with stageId 1 and MCoinCount 2 gives
// {"userStageDtoList":[{"stageId":1,"MCoinCount":2}]}.
std::string writeWrapped(const char* name, const auto& list) {
    return fmt::format("{{\"{}\":{}}}", name, write(list));
}

// Tells whether all of json fitted into value. On false, value may be partly filled, and a list is
// appended to, not cleared, so the caller must pass a new object, as replace does.
template <class T>
bool read(const Json& json, T& value) {
    bool good = true;
    if constexpr (std::is_arithmetic_v<T>) {
        // The type test comes first because get<double> throws on a text. The bounds are needed
        // because get<T> converts unchecked: 3000000000 is a JSON integer but doesn't fit an int.
        // A whole-number field also refuses 1.0, which the library holds as a float.
        good = (std::is_integral_v<T> ? json.is_number_integer() : json.is_number()) &&
               json.get<double>() >= std::numeric_limits<T>::lowest() &&
               json.get<double>() <= std::numeric_limits<T>::max();
        if (good) value = json.get<T>();
    } else if constexpr (std::ranges::range<T>) {
        if (!json.is_array()) return false;
        // After the first bad entry, && skips both the reading and the emplace_back of the rest.
        for (const Json& entry : json) good = good && read(entry, value.emplace_back());
    } else {
        if (!json.is_object()) return false;
        forEachField(value, [&](const char* name, auto& field) {
            // A missing key leaves the field alone, while a null in a number field fails. The
            // contains test must stay: operator[] on a const object requires the key to exist.
            if (json.contains(name)) good = good && read(json[name], field);
        });
    }
    return good;
}

Json parse(std::string_view text) {
    // Unparsable text gives a discarded value, which is neither object nor array, so read and
    // contains answer false for it.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

template <class T>
bool replace(const Json& json, T& value) {
    // A new object gives absent fields their initial values instead of the old record's, and keeps
    // value untouched when reading fails.
    T fresh;
    if (!read(json, fresh)) return false;
    value = std::move(fresh);
    return true;
}

bool replaceWrapped(std::string_view text, const char* name, auto& list) {
    const Json wrapper = parse(text);
    return wrapper.contains(name) && replace(wrapper[name], list);
}

template <class Dto, int Dto::*Id>
bool replaceDictionary(std::string_view text, const char* name, DtoDictionary<Dto, Id>& dictionary) {
    // read grows its lists with emplace_back, so the entries are gathered in a vector. The
    // dictionary is emptied only after the whole list has been accepted.
    std::vector<Dto> list;
    if (!replaceWrapped(text, name, list)) return false;
    dictionary = {};
    for (const Dto& entry : list) dictionary.set(entry);
    return true;
}

void forEachSymbol(auto visit) {
    // The quotes are part of the search text, so only a whole name matches, and the token replaces
    // them too: {"gameMoney":5} becomes {@1:5}.
    for (std::size_t i = 0; i < kSymbolTable.size(); ++i)
        visit(fmt::format("\"{}\"", kSymbolTable[i]), fmt::format("@{}", kTokenLetters[i]));
}

} // namespace

std::string toJson(const UserDto& user) {
    return write(user);
}

std::string toJson(const UserConfigDto& config) {
    return write(config);
}

std::string toJson(const UserMissionList& missions) {
    return writeWrapped(kMissionList, missions);
}

std::string toJson(const UserStageDictionary& stages) {
    return writeWrapped(kStageList, stages);
}

std::string toJson(const UserPhotoDictionary& photos) {
    return writeWrapped(kPhotoList, photos);
}

bool fromJson(std::string_view json, UserDto& user) {
    return replace(parse(json), user);
}

bool fromJson(std::string_view json, UserConfigDto& config) {
    return replace(parse(json), config);
}

bool fromJson(std::string_view json, UserMissionList& missions) {
    return replaceWrapped(json, kMissionList, missions);
}

bool fromJson(std::string_view json, UserStageDictionary& stages) {
    return replaceDictionary(json, kStageList, stages);
}

bool fromJson(std::string_view json, UserPhotoDictionary& photos) {
    return replaceDictionary(json, kPhotoList, photos);
}

std::string EncodeJson(std::string json) {
    forEachSymbol([&](std::string_view name, std::string_view token) { replaceAll(json, name, token); });
    return json;
}

std::string DecodeJson(std::string encoded) {
    // The order of the replacements doesn't matter, since no token is part of another and no name
    // contains an @. Text without tokens comes back unchanged.
    forEachSymbol([&](std::string_view name, std::string_view token) { replaceAll(encoded, token, name); });
    return encoded;
}

} // namespace morvex
