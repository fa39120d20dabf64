#pragma once

#include <string>

namespace morvex::service {

/// How a call ended. The numbers travel over the wire, so they never change.
enum class ErrorCode : int {
    Success = 0,

    InvalidParams = 1000,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    ServiceUnavailable = 1123,
    LeaderboardVersionNotAvailable = 1277,
    AccountDeleted = 1322,

    MalformedRequest = 2000,
    RequestTooLarge = 2001,
    UnknownOperation = 2002,
    MalformedAnswer = 2003,
    StorageFailure = 2004,
    TooManyRequests = 2005,

    NotAuthenticated = 2100,
    AccountNotFound = 2101,
    InvalidEmailAddress = 2102,
    InvalidPassword = 2103,
    InvalidEmailOrPassword = 2104,
    EmailAddressNotAvailable = 2105,
    AccountAlreadyRegistered = 2106,
    DeviceAlreadyLinked = 2107,

    DataLimitExceeded = 2200,
    StatisticNotFound = 2201,

    CatalogNotFound = 2300,
    ItemNotFound = 2301,
    ItemNotHeld = 2302,
    WrongPrice = 2303,
    UnknownCurrency = 2304,
    AmountTooLarge = 2305,

    ScriptError = 2400,
    DropTableNotFound = 2401,
};

/// The enumerator's name, or the number of a code that has none.
std::string nameOf(ErrorCode code);

} // namespace morvex::service
