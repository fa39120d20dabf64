#pragma once

#include "service/error_code.hpp"

#include <cstddef>
#include <string>

/// A call is one JSON object and so is its answer:
///
///     {"operation": "PurchaseItem", "token": "…", "callId": "…", "arguments": {…}}
///     {"code": 0, "result": {…}}
///
/// Every operation but the two logins needs the `token` that a login gave. `callId` is optional: once a call with an id
/// has succeeded, the same id gets the same answer and nothing is done again. docs/service.md lists the operations.
namespace morvex::service {

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;
inline constexpr std::size_t kMaxAnswerBytes = 16 << 20;

/// Where calls are posted over HTTP.
inline constexpr const char* kCallPath = "/call";

inline std::string errorAnswer(ErrorCode code) {
    return R"({"code":)" + std::to_string(static_cast<int>(code)) + "}";
}

} // namespace morvex::service
