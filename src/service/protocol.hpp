#pragma once

#include "service/error_code.hpp"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

/// A call is one JSON object and so is its answer:
///
///     {"operation": "PurchaseItem", "token": "…", "callId": "…", "arguments": {…}}
///     {"code": 0, "result": {…}}
///
/// Every operation but the two logins needs the `token` that a login gave. `callId` is optional: once a call with an id
/// has succeeded, the same id gets the same answer and nothing is done again. docs/service.md lists the operations.
namespace morvex::service {

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;
/// All that a game reads of one answer over HTTP: its status line, headers, the chunks' framing and the body.
inline constexpr std::size_t kMaxAnswerBytes = 16 << 20;
/// The longest that a game waits for a call over HTTP, from connecting to the answer's last byte. The server gives a
/// request and its answer 10 s each, and the call's own work takes a moment.
inline constexpr std::chrono::seconds kMostCallTime{20};

/// Where calls are posted over HTTP.
inline constexpr const char* kCallPath = "/call";

inline constexpr const char* kScoreStatistic = "スコアランキング";
inline constexpr const char* kEventStatistic = "EventRanking1";

/// Each month has the event whose id is its number, every year.
inline constexpr int kEventsInYear = 12;

/// Of valid UTF-8, in UTF-16 code units: an emoji counts twice.
constexpr std::size_t lengthOf(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) units += byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80;
    return units;
}

inline std::string errorAnswer(ErrorCode code) {
    return R"({"code":)" + std::to_string(static_cast<int>(code)) + "}";
}

} // namespace morvex::service
