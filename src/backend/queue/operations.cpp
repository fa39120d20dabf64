// The queue's operations: each pairs one call of the BackendManager with the way its failure is handled.

#include "backend/queue/backend_manager.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"

#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using Json = nlohmann::json;

BackendManager& backend() {
    return *BackendManager::Instance();
}

/// One try of a request: the two ways in which it can end, and the id that all its tries share.
template <class... Result>
struct Attempt {
    // To be called once in a try: `OnSuccess` names no request, so a second call would not know
    // that its own has ended.
    Action<Result...> done;
    // Doesn't settle the request by itself: the code and the request's `Manner` decide between a
    // panel and an immediate end.
    Failure failed;
    CallId id;
};

/// A script that was refused for too few coins says so, like a purchase.
ErrorCode scriptErrorCode(const std::string& error) {
    // The script reports its error as text, so the text is compared with the code's name. The
    // match lets `endsAtOnce` recognise the refusal in `SubtractVirtualCurrency`; all other texts
    // become `ScriptError`.
    return error == service::nameOf(ErrorCode::InsufficientFunds) ? ErrorCode::InsufficientFunds
                                                                  : ErrorCode::ScriptError;
}

void runScript(const std::string& name, const Json& parameter, const Attempt<const std::string&>& attempt) {
    // A script can fail in two ways, by its own error text or by a failed call with a code. Both
    // end in `attempt.failed`, so the queue handles them alike.
    const auto scriptError = [failed = attempt.failed](const std::string& error) { failed(scriptErrorCode(error)); };
    backend().ExecuteServerScript(name, parameter, attempt.done, scriptError, attempt.failed, attempt.id);
}

std::array<int, 5> oddsIn(const TextsByKey& titleData, const std::string& tableId) try {
    // A missing key, broken JSON, an unknown table or a list shorter than five throws, and the
    // handler turns each into five zeros. With {"T": [50, 30, 15, 4, 1]}, table "T" gives these
    // five numbers and table "U" gives zeros.
    return Json::parse(titleData.at("GachaOdds")).at(tableId);
} catch (const std::exception&) {
    return {};
}

} // namespace

template <class... Result, class Call>
void CommContoller::enqueue(Action<Result...> success, Failure failure, Manner manner, Call call) {
    // Holds the caller's callback with its result, from the answer until the request ends.
    const auto handOn = std::make_shared<Action<>>();
    // Built once, when the request is queued, and copied into every try. An id made inside
    // `.request` would differ at each retry, and a purchase whose answer got lost could be carried
    // out twice.
    const Attempt<Result...> attempt{
        .done =
            [=, this](Result... result) {
                *handOn = [=] { invokeIfSet(success, result...); };
                OnSuccess();
            },
        .failed = [=, this](ErrorCode code) { onFailure(code, manner); },
        .id = manner.callId.empty() ? newCallId() : manner.callId,
    };
    AddRequest({
        .uITypes = manner.running,
        .request = [=] { call(attempt); },
        .callback = [=](ErrorCode code) { code == ErrorCode::Success ? (*handOn)() : invokeIfSet(failure, code); },
        .fail = attempt.failed,
    });
}

// For requests whose caller hears of success alone: the default `Manner` shows the indicator while
// they run and offers a retry when they fail.
template <class... Result, class Call>
void CommContoller::enqueue(Action<Result...> success, Call call) {
    enqueue(std::move(success), {}, {}, std::move(call));
}

// Also called for each queued request that brings no id of its own, even if its call then makes no
// use of one.
std::string CommContoller::newCallId() {
    return serviceConnection().client().newCallId();
}

void CommContoller::Wait(Action<> action) {
    // Calls no service: its first try succeeds on the spot, so it can't fail, and `action` runs
    // when its turn in the queue comes.
    enqueue(action, {}, {.running = UITypes::Wait}, [](const auto& attempt) { attempt.done(); });
}

bool CommContoller::IsLogin() const {
    return backend().IsLogin();
}

bool CommContoller::NewlyCreated() const {
    return backend().NewlyCreated();
}

void CommContoller::Login(Action<> success) {
    enqueue(success, {}, {.mayGiveUp = false},
            [](const auto& attempt) { backend().Login(attempt.done, attempt.failed, attempt.id); });
}

void CommContoller::LoginWithEmailAddress(std::string email, std::string password, Action<> success, Failure failure) {
    // A retry sends the same captured address and password again, which helps after a lost
    // connection but not after a typing error. For that the player cancels, and the caller queues
    // a new request.
    enqueue(success, failure, {.failed = UITypes::RetryOrCancel}, [=](const auto& attempt) {
        backend().LoginWithEmailAddress(email, password, attempt.done, attempt.failed);
    });
}

void CommContoller::AddUsernamePassword(std::string email, std::string password, Action<> success, Failure failure) {
    enqueue(success, failure, {.failed = UITypes::RetryOrCancel}, [=](const auto& attempt) {
        backend().AddUsernamePassword(email, password, attempt.done, attempt.failed, attempt.id);
    });
}

void CommContoller::UpdateDisplayName(std::string name, Action<> success) {
    // Another try would send the very same name, so the panel offers cancel without retry.
    enqueue(success, {}, {.failed = UITypes::Cancel, .aboutName = true},
            [=](const auto& attempt) { backend().UpdateDisplayName(name, attempt.done, attempt.failed); });
}

void CommContoller::UpdateUserData(TextsByKey data, Permission permission, Action<> success) {
    // The data is copied when the request is queued. Changes made while it waits aren't sent, and
    // a retry uploads the same values.
    enqueue(success,
            [=](const auto& attempt) { backend().UpdateUserData(data, permission, attempt.done, attempt.failed); });
}

void CommContoller::GetUserData(std::string playerId, std::vector<std::string> keys, Action<const TextsByKey&> success,
                                std::function<bool(const TextsByKey&)> accept) {
    enqueue(success, [=](const auto& attempt) {
        const auto check = [=](const TextsByKey& data) {
            // The test for an empty `accept` comes first, as calling an empty function would
            // throw. A rejected answer never reaches `success`; the retry fetches the data anew.
            !accept || accept(data) ? attempt.done(data) : attempt.failed(ErrorCode::MalformedAnswer);
        };
        backend().GetUserDate(playerId, keys, check, attempt.failed);
    });
}

void CommContoller::UpdatePlayerStatistics(std::string statistic, int value, Action<> success, int eventId) {
    // Value and event are fixed at queueing, so a late retry still reports what was meant then.
    enqueue(success, [=](const auto& attempt) {
        backend().UpdatePlayerStatistics(statistic, value, eventId, attempt.done, attempt.failed, attempt.id);
    });
}

void CommContoller::GetLeaderboard(std::string statistic, int start, int count, Action<const Leaderboard&> success) {
    // The rankings are only read, so no id goes along: repeating a read changes nothing.
    enqueue(success, [=](const auto& attempt) {
        backend().GetLeaderboard(statistic, start, count, attempt.done, attempt.failed);
    });
}

void CommContoller::GetLeaderboardAroundPlayer(std::string statistic, int count, Action<const Leaderboard&> success) {
    enqueue(success, [=](const auto& attempt) {
        backend().GetLeaderboardAroundPlayer(statistic, count, attempt.done, attempt.failed);
    });
}

void CommContoller::GetPreviousRanking(std::string statistic, int start, int count,
                                       Action<const Leaderboard&> success) {
    enqueue(success, [=](const auto& attempt) {
        backend().GetPrevLeaderboard(statistic, start, count, attempt.done, attempt.failed);
    });
}

void CommContoller::GetPrevLeaderboardAroundPlayer(std::string statistic, int count,
                                                   Action<const Leaderboard&> success) {
    enqueue(success, [=](const auto& attempt) {
        backend().GetPrevGetLeaderboardAroundPlayer(statistic, count, attempt.done, attempt.failed);
    });
}

void CommContoller::GetCatalogItems(std::string catalogVersion, Action<const Catalog&> success, Failure failure) {
    enqueue(success, failure, {}, [=, &cache = data_.catalogItems](const auto& attempt) {
        // Looked up when the request runs, not when it is queued. Of two waiting requests for one
        // catalog, the first fetches and stores it and the second finds it here. Even a stored
        // catalog is handed on only in its turn.
        if (cache.contains(catalogVersion)) return attempt.done(cache.at(catalogVersion));
        const auto keep = [=, &cache](const Catalog& catalog) { attempt.done(cache[catalogVersion] = catalog); };
        backend().GetCatalogItems(catalogVersion, keep, attempt.failed);
    });
}

void CommContoller::GetUserInventory(Action<const Inventory&> success) {
    enqueue(success, [](const auto& attempt) { backend().GetUserInventory(attempt.done, attempt.failed); });
}

void CommContoller::BuyItem(std::string catalogVersion, std::string itemId, int price, std::string currency,
                            Action<int> success, Failure failure, std::string callId) {
    // Just this one refusal skips the panel and goes straight to `failure`; a lost connection,
    // say, still brings up the panel.
    enqueue(success, failure, {.endsAtOnce = ErrorCode::InsufficientFunds, .callId = callId}, [=](const auto& attempt) {
        backend().BuyItem(catalogVersion, itemId, price, currency, attempt.done, attempt.failed, attempt.id);
    });
}

void CommContoller::ConsumeItem(std::string itemId, int count, Action<> success, Failure failure, std::string callId) {
    enqueue(success, failure, {.endsAtOnce = ErrorCode::ItemNotHeld, .callId = callId}, [=](const auto& attempt) {
        backend().ConsumeItem(itemId, count, attempt.done, attempt.failed, attempt.id);
    });
}

void CommContoller::GetVirtualCurrency(Action<const Balances&> success, Failure failure) {
    enqueue(success, failure, {}, [](const auto& attempt) {
        backend().GetVirtualCurrency({kPaidCoins, kFreeCoins}, attempt.done, attempt.failed);
    });
}

void CommContoller::GetUserVirtualCurrency(std::string currency, Action<int> success) {
    enqueue(success,
            [=](const auto& attempt) { backend().GetUserVirtualCurrency(currency, attempt.done, attempt.failed); });
}

void CommContoller::AddUserVirtualCurrency(int amount, std::string currency, Action<int> success, Failure failure,
                                           std::string callId) {
    enqueue(success, failure, {.callId = callId}, [=, &cache = data_.userVirtualCurrency](const auto& attempt) {
        // Stored before `done`, so `success` already sees the new balance in `data()`.
        // `SubtractUserVirtualCurrency` leaves the entry alone: after a credit to 150 and a
        // payment of 50 it still reads 150.
        const auto keep = [=, &cache](int balance) { attempt.done(cache[currency] = balance); };
        backend().AddUserVirtualCurrency(amount, currency, keep, attempt.failed, attempt.id);
    });
}

void CommContoller::SubtractUserVirtualCurrency(int amount, std::string currency, Action<int> success, Failure failure,
                                                std::string callId) {
    // No `endsAtOnce` here, so too few coins are treated like other failures, unlike in
    // `SubtractVirtualCurrency`.
    enqueue(success, failure, {.callId = callId}, [=](const auto& attempt) {
        backend().SubtractUserVirtualCurrency(amount, currency, attempt.done, attempt.failed, attempt.id);
    });
}

void CommContoller::GetNews(int count, Action<const NewsList&> success) {
    enqueue(success, [=](const auto& attempt) { backend().GetNews(count, attempt.done, attempt.failed); });
}

void CommContoller::GetTitleData(std::vector<std::string> keys, Action<const TextsByKey&> success) {
    enqueue(success, [=](const auto& attempt) { backend().GetTitleData(keys, attempt.done, attempt.failed); });
}

void CommContoller::GetGachaOdds(std::string tableId, Action<const std::array<int, 5>&> success) {
    // Unusable odds count as a success with five zeros, so they bring up no panel.
    GetTitleData({"GachaOdds"}, [=](const TextsByKey& data) { invokeIfSet(success, oddsIn(data, tableId)); });
}

void CommContoller::GetEvent(Action<const std::string&> success, Failure failure) {
    enqueue(success, failure, {}, [](const auto& attempt) { runScript("GetEvent", {}, attempt); });
}

void CommContoller::Gacha(const std::string& catalogVersion, const std::string& tableId,
                          Action<const std::string&> success, Failure failure) {
    // The arguments are references that may be gone when the request's turn comes; `draw` keeps
    // copies of them.
    const Json draw = {{"CatalogVersion", catalogVersion}, {"TableId", tableId}};
    enqueue(success, failure, {.running = UITypes::Gacha},
            [=](const auto& attempt) { runScript("Gacha", draw, attempt); });
}

void CommContoller::SubtractVirtualCurrency(int paid, int free, Action<> success, Failure failure, std::string callId) {
    const Json amounts = {{"MC_Amount", paid}, {"MF_Amount", free}};
    // The script answers with a text that the caller doesn't need. The type is spelled out because
    // `enqueue` deduces its results from an `Action`, which it can't do from a bare lambda.
    const Action<const std::string&> ignoreValue = [success](const std::string&) { invokeIfSet(success); };
    enqueue(ignoreValue, failure, {.endsAtOnce = ErrorCode::InsufficientFunds, .callId = callId},
            [=](const auto& attempt) { runScript("SubtractVirtualCurrency", amounts, attempt); });
}

} // namespace morvex
