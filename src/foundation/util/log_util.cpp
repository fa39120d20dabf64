/*
 * Prints messages up to the configured level: at 3, ERR (3) is written and WARN (4) is dropped.
 */
#include "foundation/util/log_util.hpp"

#include "engine/files/settings.hpp"

#include <fmt/format.h>

namespace morvex {

void LogUtil::Log(std::string_view message, Level level) {
    if (static_cast<int>(level) <= settings().number("logLevel"))
        fmt::print(stderr, "<{}> {}\n", static_cast<int>(level), message);
}

} // namespace morvex
