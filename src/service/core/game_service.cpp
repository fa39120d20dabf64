#include "service/core/game_service.hpp"

#include "service/core/call.hpp"
#include "service/core/callers.hpp"
#include "service/core/guard.hpp"
#include "service/core/secrets.hpp"
#include "service/protocol.hpp"

#include <fmt/format.h>

#include <set>

namespace morvex::service {
namespace {

// A player retries only the latest call, so a short memory is enough.
constexpr int kAnswersKept = 32;

// Answers are kept for the calls that change something, for which a second run would count twice. Reads are not, so
// that calls with new ids can't fill the disk; but the inventory is: a consume's retry must see the instance that its
// first try may have used up.
const std::set<std::string> kReads = {
    "GetPlayerProfile", "GetUserData",  "GetLeaderboard", "GetLeaderboardAroundPlayer",
    "GetCatalogItems",  "GetTitleData", "GetTitleNews",
};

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

/// Reads a request through without building it, and stops at the first level too deep. The game's requests nest a
/// few levels; a megabyte of brackets would grow to many times its size as a tree. (A callback of the parser that
/// builds the tree would stop there as well, but at the end of each object that parser looks through every value of
/// the array around it: an array of objects would take time quadratic in its length.)
class NestingCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(Json::string_t&) { return true; }
    bool start_object(std::size_t) { return ++levels_ <= kMostLevels; }
    bool start_array(std::size_t) { return ++levels_ <= kMostLevels; }
    bool end_object() { return --levels_, true; }
    bool end_array() { return --levels_, true; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    static constexpr int kMostLevels = 64;
    int levels_ = 0;
};

/// A request read twice, for its nesting and then for its tree, takes time linear in its size whatever its shape.
Json parseRequest(std::string_view text) {
    NestingCheck check;
    require(Json::sax_parse(text, &check), ErrorCode::MalformedRequest);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string successAnswer(Json result) {
    return Json{{"code", ErrorCode::Success}, {"result", std::move(result)}}.dump();
}

/// Runs the operation unless a call with this id has done so already, and answers the same either way.
std::string runOnce(Call& call, const std::string& name, const Arguments& arguments) {
    const auto run = [&] { return successAnswer(kPlayerOperations.at(name)(call, arguments)); };
    if (call.id.empty() || kReads.contains(name)) return run();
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
    const Session session = authenticate(call.store, request.textOrEmpty("token"), call.now);
    call.account = session.account, call.token = session.token;
    return runOnce(call, name, Arguments(request["arguments"]));
}

} // namespace

GameService::GameService(const std::filesystem::path& file, Content content, Sources sources, const Limits& limits)
    : store_(std::make_unique<Store>(file)), guard_(std::make_unique<Guard>(limits)), content_(std::move(content)),
      sources_(std::move(sources)), random_(sources_.dropSeed) {}

GameService::~GameService() = default;

std::string GameService::answer(std::string_view request, const std::string& peer) {
    try {
        return transact(request, callerOf(peer));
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

std::string GameService::transact(std::string_view text, const std::string& caller) {
    require(text.size() <= kMaxRequestBytes, ErrorCode::RequestTooLarge);
    const Json parsed = parseRequest(text);
    require(parsed.is_object(), ErrorCode::MalformedRequest);
    const Arguments request(parsed);
    const auto now = std::chrono::floor<std::chrono::seconds>(sources_.wallClock());
    const auto limitsNow = sources_.steadyClock();
    // A password takes a tenth of a second to check, on purpose, so that it is checked outside the lock.
    std::string password = preparePassword(request, {*store_, mutex_, *guard_, caller, now, limitsNow});

    const std::scoped_lock lock(mutex_);
    auto transaction = store_->transaction();
    Call call{.store = *store_,
              .content = content_,
              .random = random_,
              .now = now,
              .limitsNow = limitsNow,
              .id = request.textOrEmpty("callId"),
              .account = 0,
              .guard = *guard_,
              .peer = caller,
              .password = std::move(password)};
    std::string answer = dispatch(call, request);
    transaction.commit();
    return answer;
}

} // namespace morvex::service
