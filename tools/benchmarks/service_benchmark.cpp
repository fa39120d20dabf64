// What the ranking window asks of a service with 100,000 ranked accounts. Each call has a budget of 20 ms.

#include "service/core/game_service.hpp"
#include "service/core/store.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

namespace morvex::service {
namespace {

using Json = nlohmann::json;

constexpr int kAccounts = 100'000;
constexpr const char* kStatistic = "スコアランキング";

/// A file full of players, and one more who is logged in and comes last: the dearest row to find.
class CrowdedService {
public:
    // The order matters: the tables are filled before the service opens the same file, and the
    // login must answer with a token before the score of 0 can be sent for that account.
    CrowdedService() {
        fill();
        service_.emplace(folder_ / "service.db", Content{});
        token_ = call("LoginWithDevice", {{"deviceId", "benchmark"}, {"createAccount", true}})["token"];
        call("UpdatePlayerStatistics", {{"statistics", {{{"name", kStatistic}, {"value", 0}}}}});
    }

    ~CrowdedService() {
        // Ends the service before its folder is deleted; left to the member destructors, it would
        // outlive its database file.
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    Json call(const char* operation, const Json& arguments) {
        const Json request = {{"operation", operation}, {"token", token_}, {"arguments", arguments}};
        // A reply without a result makes at() throw, so such a call is never timed as a good one.
        return Json::parse(service_->answer(request.dump())).at("result");
    }

private:
    void fill() {
        std::filesystem::create_directory(folder_);
        Store store(folder_ / "service.db");
        store.run("WITH RECURSIVE counter (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < ?) "
                  "INSERT INTO accounts (display_name) SELECT 'p' || n FROM counter",
                  kAccounts);
        // Scores run from 1 to 50000, so the logged-in player's 0 lies below them all. Account 1
        // gets 1 + 7919 = 7920, and account 50001 gets 7920 again, so ties occur.
        store.run("INSERT INTO statistics (name, version, account, value) "
                  "SELECT ?, 0, id, 1 + id * 7919 % 50000 FROM accounts",
                  kStatistic);
    }

    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("morvex-benchmark-" + std::to_string(::getpid()));
    std::optional<GameService> service_;
    std::string token_;
};

void leaderboard(benchmark::State& state, const char* operation, int rows) {
    // Static, so the filling happens once, ahead of the timed loop, and both benchmarks and their
    // repeated runs share it.
    static CrowdedService service;
    const Json arguments = {{"statisticName", kStatistic}, {"startPosition", 0}, {"maxResultsCount", rows}};
    for (auto _ : state)
        if (std::ssize(service.call(operation, arguments)["leaderboard"]) != rows) state.SkipWithError("rows missing");
}

BENCHMARK_CAPTURE(leaderboard, top100, "GetLeaderboard", 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(leaderboard, ownRow, "GetLeaderboardAroundPlayer", 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morvex::service
