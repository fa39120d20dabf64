#pragma once

#include "foundation/player/user_records.hpp"

#include <string>
#include <string_view>

// The player's data as text. Saves that exist depend on every name, token and order used here.
namespace morvex {

std::string toJson(const UserDto& user);
std::string toJson(const UserConfigDto& config);
std::string toJson(const UserMissionList& missions);
std::string toJson(const UserStageDictionary& stages);
std::string toJson(const UserPhotoDictionary& photos);

// Each replaces its record; a field that the text lacks takes its value on construction. A text that is not such a
// record gives false and changes nothing.
[[nodiscard]] bool fromJson(std::string_view json, UserDto& user);
[[nodiscard]] bool fromJson(std::string_view json, UserConfigDto& config);
[[nodiscard]] bool fromJson(std::string_view json, UserMissionList& missions);
[[nodiscard]] bool fromJson(std::string_view json, UserStageDictionary& stages);
[[nodiscard]] bool fromJson(std::string_view json, UserPhotoDictionary& photos);

/// Shortens the quoted field names to two-character tokens, as the service stores them.
std::string EncodeJson(std::string json);
std::string DecodeJson(std::string encoded);

} // namespace morvex
