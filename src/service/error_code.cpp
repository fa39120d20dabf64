/*
 * Turns an error code into text: the enumerator's own name, or the decimal number where no case
 * fits. Script refusals carry this text in their answer, so a changed string changes what the
 * caller of a script reads.
 */
#include "service/error_code.hpp"

namespace morvex::service {

std::string nameOf(ErrorCode code) {
    using enum ErrorCode;
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new code without a case here. Such a code would still get an answer, its number.
    switch (code) {
    case Success: return "Success";
    case InvalidParams: return "InvalidParams";
    case NameNotAvailable: return "NameNotAvailable";
    case InsufficientFunds: return "InsufficientFunds";
    case ServiceUnavailable: return "ServiceUnavailable";
    case LeaderboardVersionNotAvailable: return "LeaderboardVersionNotAvailable";
    case AccountDeleted: return "AccountDeleted";
    case MalformedRequest: return "MalformedRequest";
    case RequestTooLarge: return "RequestTooLarge";
    case UnknownOperation: return "UnknownOperation";
    case MalformedAnswer: return "MalformedAnswer";
    case StorageFailure: return "StorageFailure";
    case TooManyRequests: return "TooManyRequests";
    case NotAuthenticated: return "NotAuthenticated";
    case AccountNotFound: return "AccountNotFound";
    case InvalidEmailAddress: return "InvalidEmailAddress";
    case InvalidPassword: return "InvalidPassword";
    case InvalidEmailOrPassword: return "InvalidEmailOrPassword";
    case EmailAddressNotAvailable: return "EmailAddressNotAvailable";
    case AccountAlreadyRegistered: return "AccountAlreadyRegistered";
    case DeviceAlreadyLinked: return "DeviceAlreadyLinked";
    case DataLimitExceeded: return "DataLimitExceeded";
    case StatisticNotFound: return "StatisticNotFound";
    case CatalogNotFound: return "CatalogNotFound";
    case ItemNotFound: return "ItemNotFound";
    case ItemNotHeld: return "ItemNotHeld";
    case WrongPrice: return "WrongPrice";
    case UnknownCurrency: return "UnknownCurrency";
    case AmountTooLarge: return "AmountTooLarge";
    case ScriptError: return "ScriptError";
    case DropTableNotFound: return "DropTableNotFound";
    }
    // The enum's underlying type is int, so a number cast to it may match no enumerator: 1001
    // comes out as "1001".
    return std::to_string(static_cast<int>(code));
}

} // namespace morvex::service
