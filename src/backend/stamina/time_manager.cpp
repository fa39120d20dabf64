#include "backend/stamina/time_manager.hpp"

#include "engine/files/settings.hpp"
#include "engine/net/network.hpp"
#include "foundation/util/log_util.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using Seconds = std::chrono::duration<double>;

/// Well inside what a time point can hold.
constexpr double kLatestUnixTime = 9e9;

std::optional<double> unixTimeIn(const HttpAnswer& answer) {
    const auto data = nlohmann::json::parse(answer.body, nullptr, false);
    if (!answer.ok() || !data.contains("st") || !data["st"].is_number()) return std::nullopt;
    const double st = data["st"];
    return st >= 0 && st <= kLatestUnixTime ? std::optional(st) : std::nullopt;
}

} // namespace

void TimeManager::GetTime(std::function<void(JapanTime)> callback) {
    const std::string& host = settings().text("timeService");
    if (host.empty()) return;
    network().get(*this, host + "/cgi-bin/json", [callback = std::move(callback)](const HttpAnswer& answer) {
        if (const auto st = unixTimeIn(answer)) callback(UnixTimeToDateTime(*st));
    });
}

TimeManager::JapanTime TimeManager::UnixTimeToDateTime(double unixTime) {
    return JapanTime(std::chrono::round<WallTime::duration>(Seconds(unixTime)) + std::chrono::hours(9));
}

void TimeManager::logDrift() {
    GetTime([](JapanTime network) {
        const JapanTime device = UnixTimeToDateTime(Seconds(clocks().wallNow().time_since_epoch()).count());
        LogUtil::Log(
            fmt::format("this device's clock is {:+.0f} s from network time", Seconds(device - network).count()),
            LogUtil::INFO);
    });
}

} // namespace morvex
