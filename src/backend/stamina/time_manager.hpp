#pragma once

#include "engine/time/clock.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

/// Asks the network-time service of the setting "timeService" for the time. As shipped there is none, and nothing is
/// asked.
class TimeManager : public SingletonComponent<TimeManager> {
public:
    /// What the clocks in Japan show.
    using JapanTime = std::chrono::local_time<WallTime::duration>;

    /// Calls back only with a readable answer.
    void GetTime(std::function<void(JapanTime)> callback);
    static JapanTime UnixTimeToDateTime(double unixTime);

    /// Logs how far this device's clock is from the service's. The lives go by the device's, which is always there.
    void logDrift();
};

} // namespace morvex
