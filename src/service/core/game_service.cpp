#include "service/core/game_service.hpp"

#include "service/core/call.hpp"
#include "service/core/secrets.hpp"
#include "service/protocol.hpp"

#include <fmt/format.h>

namespace morvex::service {
namespace {

// A player retries only the latest call, so a short memory is enough.
constexpr int kAnswersKept = 32;

const std::map<std::string, Operation*> kLogins = {
    {"LoginWithDevice", loginWithDevice},
    {"LoginWithEmailAddress", loginWithEmailAddress},
};

const std::map<std::string, Operation*> kPlayerOperations = {
    {"LinkDevice", linkDevice},
    {"AddUsernamePassword", addUsernamePassword},
    {"GetPlayerProfile", getPlayerProfile},
    {"UpdateDisplayName", updateDisplayName},
    {"UpdateUserData", updateUserData},
    {"GetUserData", getUserData},
    {"UpdatePlayerStatistics", updatePlayerStatistics},
    {"GetLeaderboard", getLeaderboard},
    {"GetLeaderboardAroundPlayer", getLeaderboardAroundPlayer},
    {"GetCatalogItems", getCatalogItems},
    {"GetUserInventory", getUserInventory},
    {"PurchaseItem", purchaseItem},
    {"ConsumeItem", consumeItem},
    {"AddUserVirtualCurrency", addUserVirtualCurrency},
    {"SubtractUserVirtualCurrency", subtractUserVirtualCurrency},
    {"GetTitleData", getTitleData},
    {"GetTitleNews", getTitleNews},
    {"ExecuteServerScript", executeServerScript},
};

std::string successAnswer(Json result) {
    return Json{{"code", ErrorCode::Success}, {"result", std::move(result)}}.dump();
}

AccountId authenticate(Store& store, const std::string& token) {
    const auto account = store.number("SELECT account FROM tokens WHERE fingerprint = ?", fingerprint(token));
    require(account.has_value(), ErrorCode::NotAuthenticated);
    return *account;
}

/// Runs the operation unless a call with this id has done so already, and answers the same either way.
std::string runOnce(Call& call, const std::string& name, const Arguments& arguments) {
    const auto run = [&] { return successAnswer(kPlayerOperations.at(name)(call, arguments)); };
    if (call.id.empty()) return run();
    if (auto earlier = call.store.text("SELECT answer FROM answers WHERE account = ? AND call_id = ? AND operation = ?",
                                       call.account, call.id, name))
        return *earlier;
    std::string answer = run();
    call.store.run("INSERT INTO answers (account, call_id, operation, answer) VALUES (?, ?, ?, ?)", call.account,
                   call.id, name, answer);
    call.store.run("DELETE FROM answers WHERE id IN "
                   "(SELECT id FROM answers WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                   call.account, kAnswersKept);
    return answer;
}

std::string dispatch(Call& call, const Arguments& request) {
    const std::string name = request.text("operation");
    if (kLogins.contains(name)) return successAnswer(kLogins.at(name)(call, Arguments(request["arguments"])));
    require(kPlayerOperations.contains(name), ErrorCode::UnknownOperation);
    call.account = authenticate(call.store, request.textOrEmpty("token"));
    return runOnce(call, name, Arguments(request["arguments"]));
}

} // namespace

GameService::GameService(const std::filesystem::path& file, Content content, Sources sources)
    : store_(std::make_unique<Store>(file)), content_(std::move(content)), sources_(std::move(sources)),
      random_(sources_.dropSeed) {}

GameService::~GameService() = default;

std::string GameService::answer(std::string_view request) {
    try {
        return transact(request);
    } catch (const Refusal& refusal) {
        return errorAnswer(refusal.code);
    } catch (ScriptRefusal& refusal) {
        return successAnswer(std::move(refusal.result));
    } catch (const std::exception& error) {
        // A full disk, a locked or damaged file. SQLite's messages never quote a bound value.
        fmt::print(stderr, "game service: {}\n", error.what());
        return errorAnswer(ErrorCode::StorageFailure);
    }
}

std::string GameService::transact(std::string_view text) {
    require(text.size() <= kMaxRequestBytes, ErrorCode::RequestTooLarge);
    const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    require(parsed.is_object(), ErrorCode::MalformedRequest);
    const Arguments request(parsed);

    const std::scoped_lock lock(mutex_);
    auto transaction = store_->transaction();
    Call call{.store = *store_,
              .content = content_,
              .random = random_,
              .now = std::chrono::floor<std::chrono::seconds>(sources_.wallClock()),
              .id = request.textOrEmpty("callId")};
    std::string answer = dispatch(call, request);
    transaction.commit();
    return answer;
}

} // namespace morvex::service
