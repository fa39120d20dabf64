#pragma once

#include "service/error_code.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <limits>
#include <string_view>

namespace morvex::service {

/// How much of an answer a call can use. Bytes alone don't bound it: 16 MB of small objects is a tree many times its
/// size, and 16 MB of `[` a tree 16 million levels deep. The caller knows its call; these numbers know none.
struct AnswerBounds {
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    /// Kept of each array, the first ones; the rest is read past and built into nothing.
    std::size_t elements = kAll;
    /// Kept of each object, the same way.
    std::size_t members = kAll;
    /// Kept of each string and member name, in bytes, cut where a character begins.
    std::size_t textBytes = kAll;
    /// Whether a longer string is cut to `textBytes` (a text to show) or makes the answer malformed (data to read).
    bool cutTexts = true;
    /// Values kept in all. An answer that would keep more is malformed: no answer of the service comes near.
    std::size_t values = kAll;
};

/// The levels that an answer may nest, as many as the service allows a request. Ours nest a few.
inline constexpr int kMostAnswerLevels = 64;

struct Answer {
    ErrorCode code = ErrorCode::MalformedAnswer;
    nlohmann::json result; ///< An object if `code` is `Success`.
};

/// Reads an answer's envelope, keeping only what `bounds` let through. Its time and memory follow the answer's bytes
/// and the bounds, whatever its shape; one too deep is malformed as soon as its reader is a level beyond.
Answer readAnswer(std::string_view text, const AnswerBounds& bounds);

} // namespace morvex::service
