#include "backend/queue/comm_advice.hpp"

namespace morvex {

bool isBeyondRetry(ErrorCode code) {
    return code == ErrorCode::ScriptError || code == ErrorCode::WrongPrice || code == ErrorCode::ItemNotFound;
}

const char* adviceKeyFor(CommContoller::UITypes type, ErrorCode code) {
    using enum ErrorCode;
    if (type == CommContoller::UITypes::Cancel) return "Request/Advice/StartAgain";
    switch (code) {
    case Success: return "Request/Busy"; // a draw is retried with the panel still up
    case NotAuthenticated: return "Request/Advice/LoggedOut";
    case StorageFailure: return "Request/Advice/Storage";
    case InvalidEmailAddress: return "Request/Advice/BadAddress";
    case InvalidPassword: return "Request/Advice/BadPassword";
    case InvalidEmailOrPassword: return "Request/Advice/NoMatch";
    case EmailAddressNotAvailable: return "Request/Advice/AddressInUse";
    case AccountAlreadyRegistered: return "Request/Advice/Registered";
    // The refusal's advice is to cancel, so it needs the cancel button; a login has none and is only retried.
    default:
        return isBeyondRetry(code) && type == CommContoller::UITypes::RetryOrCancel ? "Request/Advice/Refused"
                                                                                    : "Request/Advice/Later";
    }
}

} // namespace morvex
