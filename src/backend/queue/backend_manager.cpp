/*
 * Turns the game's requests into calls with JSON arguments, and their answers into game values for
 * the caller's callbacks. A method sends its operation through `ask` with a reader and a bound, or
 * through `tell` where the result does not matter. The logins store a token in `token_`, which the
 * other methods put in their envelopes, so a login has to succeed first. Where one method needs
 * several calls, each starts in the success callback of the one before, and they share one
 * `failure`.
 */
#include "backend/queue/backend_manager.hpp"

#include "backend/queue/answers.hpp"
#include "backend/queue/connection.hpp"
#include "engine/files/profile.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

using Json = nlohmann::json;
using Envelope = service::Client::Envelope;
using namespace answers;

/// Sends one call. `read` turns its result into a value for `success`; a result of another shape is a failure. Of the
/// answer, only what `kept` lets through is read (`answers::bounds`).
template <class Read, class Value = std::invoke_result_t<Read, const Json&>>
void ask(const Envelope& envelope, Json arguments, Read read, std::type_identity_t<Action<const Value&>> success,
         Failure failure, const service::AnswerBounds& kept = bounds::small()) {
    serviceConnection().client().send(
        envelope, std::move(arguments),
        [=](ErrorCode code, const Json& result) {
            if (code != ErrorCode::Success) return invokeIfSet(failure, code);
            std::optional<Value> value;
            try {
                value = read(result);
            } catch (const Json::exception&) {
                return invokeIfSet(failure, ErrorCode::MalformedAnswer);
            }
            // Runs outside the try block, so that a JSON exception from the caller's own callback
            // is not reported as a malformed answer.
            invokeIfSet(success, *value);
        },
        kept);
}

/// Sends one call whose result says nothing.
void tell(const Envelope& envelope, Json arguments, Action<> success, Failure failure) {
    serviceConnection().client().send(
        envelope, std::move(arguments),
        [=](ErrorCode code, const Json&) {
            code == ErrorCode::Success ? invokeIfSet(success) : invokeIfSet(failure, code);
        },
        bounds::small());
}

// `askForRows` and `askForPreviousRows` read `maxResultsCount` back to size the answer's bound, so
// a query has to carry it.
Json pageQuery(const std::string& statistic, int start, int count) {
    return {{"statisticName", statistic}, {"startPosition", start}, {"maxResultsCount", count}};
}

Json aroundPlayerQuery(const std::string& statistic, int count) {
    return {{"statisticName", statistic}, {"playerId", UserDate::Instance()->AccountId}, {"maxResultsCount", count}};
}

void askForRows(const Envelope& envelope, Json query, Action<const Leaderboard&> success, Failure failure) {
    // Read before `query` is moved from. A count of 50 lets through 50 rows and (50 + 2) * 8 = 416
    // values; a negative count is taken as 0.
    const auto kept = bounds::listOf(query.at("maxResultsCount").get<int>());
    ask(envelope, std::move(query), readLeaderboard, std::move(success), std::move(failure), kept);
}

/// The first answer only tells which version is the current one.
void askForPreviousRows(const Envelope& envelope, Json query, Action<const Leaderboard&> success, Failure failure) {
    // If the first answer says version 7, the second query asks for 6. The lambda is mutable
    // because it writes the version into its own copy of the query.
    const auto askAgain = [=](int version) mutable {
        query["version"] = std::int64_t{version} - 1;
        askForRows(envelope, query, success, failure);
    };
    // The first query has no version and its answer carries rows as well, so it gets the bound for
    // rows and not the small one.
    const auto kept = bounds::listOf(query.at("maxResultsCount").get<int>());
    ask(envelope, query, field<int>("version"), askAgain, failure, kept);
}

} // namespace

// The members and `UserDate` change only when both the device login and the profile have
// succeeded, so a failed profile leaves `IsLogin` as it was. `id` goes with the login alone, the
// call that can create an account.
void BackendManager::Login(Action<> success, Failure failure, const CallId& id) {
    // The profile is part of the login: without it, an account that has a name could be asked for one.
    const auto fetchProfile = [=, this](const LoginResult& login) {
        const auto complete = [=, this](const std::string& name) {
            token_ = login.token;
            newlyCreated_ = login.newlyCreated;
            UserDate::Instance()->AccountId = login.playerId;
            UserDate::Instance()->UserName = name;
            invokeIfSet(success);
        };
        ask({"GetPlayerProfile", login.token}, {{"playerId", login.playerId}}, displayNameIn, complete, failure);
    };
    ask({.operation = "LoginWithDevice", .callId = id}, {{"deviceId", profile().deviceId()}, {"createAccount", true}},
        readLogin, fetchProfile, failure);
}

// `createAccount` is false, so that no new account is asked for in the middle of play. Both
// callbacks are called without `invokeIfSet`, so the caller has to supply them.
void BackendManager::renewLogin(Action<> success, Failure failure) {
    const auto keepToken = [=, this](const LoginResult& login) {
        // Checked before the token is kept: a token for another account would send later calls
        // there while `UserDate` still names the old one.
        if (login.playerId != UserDate::Instance()->AccountId) return failure(ErrorCode::AccountNotFound);
        token_ = login.token;
        success();
    };
    ask({"LoginWithDevice"}, {{"deviceId", profile().deviceId()}, {"createAccount", false}}, readLogin, keepToken,
        failure);
}

// The login gives a token for the address's account, and the call that links the device is sent
// under it. `token_` is replaced only once the link is made, so a failure in either call leaves
// the current login in use.
void BackendManager::LoginWithEmailAddress(const std::string& email, const std::string& password, Action<> success,
                                           Failure failure) {
    const auto linkDevice = [=, this](const LoginResult& login) {
        const auto complete = [=, this] {
            token_ = login.token;
            invokeIfSet(success);
        };
        tell({"LinkDevice", login.token}, {{"deviceId", profile().deviceId()}, {"forceLink", true}}, complete, failure);
    };
    ask({"LoginWithEmailAddress"}, {{"email", email}, {"password", password}}, readLogin, linkDevice, failure);
}

// Success takes three calls: the registration, the login by address and the device's link.
// `failure` can therefore come after the address has been registered. Only the registration
// carries `id`, so a retry can pass it again and go on to the login.
void BackendManager::AddUsernamePassword(const std::string& email, const std::string& password, Action<> success,
                                         Failure failure, const CallId& id) {
    const auto logIn = [=, this] { LoginWithEmailAddress(email, password, success, failure); };
    tell({"AddUsernamePassword", token_, id},
         {{"username", UserDate::Instance()->AccountId}, {"email", email}, {"password", password}}, logIn, failure);
}

void BackendManager::UpdateDisplayName(const std::string& name, Action<> success, Failure failure) {
    // Stores the name from the answer, which `displayNameIn` may have cut, and not the one asked
    // for.
    const auto keep = [success](const std::string& confirmed) {
        preferences().setString("DisplayName", confirmed);
        preferences().save();
        UserDate::Instance()->UserName = confirmed;
        invokeIfSet(success);
    };
    ask({"UpdateDisplayName", token_}, {{"displayName", name}}, displayNameIn, keep, failure);
}

void BackendManager::UpdateUserData(const TextsByKey& data, Permission permission, Action<> success, Failure failure) {
    tell({"UpdateUserData", token_}, {{"data", data}, {"permission", permission}}, success, failure);
}

// Missing `keys` are sent as null and an empty list as `[]`, so the two are different requests.
// `bounds::data` does not cut texts: data that is too long ends in `failure`.
void BackendManager::GetUserDate(const std::string& playerId, const std::optional<std::vector<std::string>>& keys,
                                 Action<const TextsByKey&> success, Failure failure) {
    ask({"GetUserData", token_}, {{"playerId", playerId}, {"keys", keys ? Json(*keys) : Json()}},
        field<TextsByKey>("data"), success, failure, bounds::data());
}

void BackendManager::UpdatePlayerStatistics(const std::string& statistic, int value, int eventId, Action<> success,
                                            Failure failure, const CallId& id) {
    // An `eventId` of 0 becomes null, so 0 cannot be sent as a real event's number.
    const Json entry = {{"name", statistic}, {"value", value}, {"eventId", eventId != 0 ? Json(eventId) : Json()}};
    tell({"UpdatePlayerStatistics", token_, id}, {{"statistics", Json::array({entry})}}, success, failure);
}

void BackendManager::GetLeaderboard(const std::string& statistic, int start, int count,
                                    Action<const Leaderboard&> success, Failure failure) {
    askForRows({"GetLeaderboard", token_}, pageQuery(statistic, start, count), success, failure);
}

void BackendManager::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                Action<const Leaderboard&> success, Failure failure) {
    askForRows({"GetLeaderboardAroundPlayer", token_}, aroundPlayerQuery(statistic, count), success, failure);
}

void BackendManager::GetPrevLeaderboard(const std::string& statistic, int start, int count,
                                        Action<const Leaderboard&> success, Failure failure) {
    askForPreviousRows({"GetLeaderboard", token_}, pageQuery(statistic, start, count), success, failure);
}

void BackendManager::GetPrevGetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                       Action<const Leaderboard&> success, Failure failure) {
    askForPreviousRows({"GetLeaderboardAroundPlayer", token_}, aroundPlayerQuery(statistic, count), success, failure);
}

void BackendManager::GetCatalogItems(const std::string& catalogVersion, Action<const Catalog&> success,
                                     Failure failure) {
    ask({"GetCatalogItems", token_}, {{"catalogVersion", catalogVersion}}, readCatalog, success, failure,
        bounds::catalog());
}

// `field` needs `remainingUses` to be present and an int; it has no fallback, unlike the
// inventory's reader, where a missing count becomes -1.
void BackendManager::BuyItem(const std::string& catalogVersion, const std::string& itemId, int price,
                             const std::string& currency, Action<int> success, Failure failure, const CallId& id) {
    ask({"PurchaseItem", token_, id},
        {{"catalogVersion", catalogVersion}, {"itemId", itemId}, {"price", price}, {"currency", currency}},
        field<int>("remainingUses"), success, failure);
}

void BackendManager::ConsumeItem(const std::string& itemId, int count, Action<> success, Failure failure,
                                 const CallId& id) {
    const auto lastInstance = [itemId](const Json& result) { return lastInstanceOf(result, itemId); };
    // Keeps the token of the first call, so that both calls go to the same account even if
    // `token_` changes in between.
    const auto consume = [=, token = token_](const std::string& instanceId) {
        // Tested before the instance: consuming 0 of an item that the player does not hold is a
        // success.
        if (count == 0) return invokeIfSet(success);
        if (instanceId.empty()) return invokeIfSet(failure, ErrorCode::ItemNotHeld);
        tell({"ConsumeItem", token, id}, {{"instanceId", instanceId}, {"count", count}}, success, failure);
    };
    // The read carries the id too: a retry must see the instance that its first try may have used up.
    ask({"GetUserInventory", token_, id}, {}, lastInstance, consume, failure, bounds::inventory());
}

void BackendManager::GetUserInventory(Action<const Inventory&> success, Failure failure) {
    ask({"GetUserInventory", token_}, {}, readInventory, success, failure, bounds::inventory());
}

Routine BackendManager::GetUserInventoryCount(std::string itemId, Action<int> success, Failure failure) {
    // Shared by the routine and both callbacks, so it stays alive for an answer that comes after
    // the routine has been dropped. The loop below looks at it once a frame.
    const auto answered = std::make_shared<bool>(false);
    GetUserInventory(
        [=](const Inventory& inventory) {
            *answered = true;
            invokeIfSet(success, usesOf(inventory, itemId));
        },
        [=](ErrorCode code) {
            *answered = true;
            invokeIfSet(failure, code);
        });
    while (!*answered) co_await nextFrame();
}

// `amount` is the change, not the new balance. With one `id` for all tries, a gain of 100 that is
// sent twice raises the balance by 100, not 200.
void BackendManager::AddUserVirtualCurrency(int amount, const std::string& currency, Action<int> success,
                                            Failure failure, const CallId& id) {
    ask({"AddUserVirtualCurrency", token_, id}, {{"amount", amount}, {"currency", currency}}, field<int>("balance"),
        success, failure);
}

void BackendManager::SubtractUserVirtualCurrency(int amount, const std::string& currency, Action<int> success,
                                                 Failure failure, const CallId& id) {
    ask({"SubtractUserVirtualCurrency", token_, id}, {{"amount", amount}, {"currency", currency}},
        field<int>("balance"), success, failure);
}

// The filter of one currency leaves at most one balance in the list that `amountOf` searches.
void BackendManager::GetUserVirtualCurrency(const std::string& currency, Action<int> success, Failure failure) {
    const auto handOn = [=](const Balances& balances) { invokeIfSet(success, amountOf(balances, currency)); };
    GetVirtualCurrency({currency}, handOn, failure);
}

void BackendManager::GetVirtualCurrency(std::vector<std::string> currencies, Action<const Balances&> success,
                                        Failure failure) {
    const auto read = [currencies = std::move(currencies)](const Json& result) {
        return readBalances(result, currencies);
    };
    // The balances come with the inventory, so the bound has to fit the whole inventory although
    // only `balances` is read.
    ask({"GetUserInventory", token_}, {}, read, success, failure, bounds::inventory());
}

void BackendManager::GetNews(int count, Action<const NewsList&> success, Failure failure) {
    ask({"GetTitleNews", token_}, {{"count", count}}, readNews, success, failure, bounds::listOf(count));
}

void BackendManager::GetTitleData(const std::vector<std::string>& keys, Action<const TextsByKey&> success,
                                  Failure failure) {
    ask({"GetTitleData", token_}, {{"keys", keys}}, field<TextsByKey>("data"), success, failure, bounds::data());
}

void BackendManager::ExecuteServerScript(const std::string& function, const Json& parameter,
                                         Action<const std::string&> success, Action<const std::string&> scriptError,
                                         Failure failure, const CallId& id) {
    // The call itself has succeeded here, and `error` alone decides. A `Value` of "5" without an
    // error goes to `success`; a null `functionResult` gives "NoResult" to `scriptError`. If both
    // texts are set, the value is dropped.
    const auto handOn = [=](const ScriptOutcome& outcome) {
        outcome.error.empty() ? invokeIfSet(success, outcome.value) : invokeIfSet(scriptError, outcome.error);
    };
    ask({"ExecuteServerScript", token_, id}, {{"functionName", function}, {"parameter", parameter}}, readScriptOutcome,
        handOn, failure, bounds::data());
}

} // namespace morvex
