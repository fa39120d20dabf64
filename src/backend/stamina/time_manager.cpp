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
// The answer is one small object, `{"st": 1767225600.123}`, and is read on a frame: a few kilobytes of head and body
// hold it, where the exchange's own bound would let a server have that frame parse megabytes.
constexpr HttpLimits kTimeAnswerLimits{.maxBytes = 16 << 10};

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
    const auto read = [callback = std::move(callback)](const HttpAnswer& answer) {
        if (const auto st = unixTimeIn(answer)) callback(UnixTimeToDateTime(*st));
    };
    network().get(*this, host + "/cgi-bin/json", read, kTimeAnswerLimits);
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
