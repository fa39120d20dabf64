/*
 * Maps the exact name of a service error to the text for the player; texts come from textOf() or
 * stand here literally.
 */
#include "foundation/state/error_texts.hpp"

#include "foundation/text/text.hpp"

namespace morvex {

// `aboutName` matters only for InvalidParams, where it picks the nickname message over the general
// one.
std::string ErrorTexts::ErrorCodeCheck(std::string_view errorName, bool aboutName) {
    // The service refuses any bad argument so, a name only among them.
    if (errorName == "InvalidParams") return textOf(aboutName ? "Nickname/Pop/Failure" : "Request/Error/InvalidParams");
    if (errorName == "NameNotAvailable") return textOf("Nickname/Pop/Failure_same");
    if (errorName == "AccountDeleted") return "少し時間をおいてから再び起動してください";
    if (errorName == "TooManyRequests") return textOf("Request/Error/TooManyRequests");
    if (errorName == "ServiceUnavailable") return "サービスが利用できません";
    if (errorName == "LeaderboardVersionNotAvailable") return "通信に失敗しました。\n再読み込みをしてください。";
    // An unlisted name is shown unchanged, and an empty one stays empty.
    return std::string(errorName);
}

} // namespace morvex
