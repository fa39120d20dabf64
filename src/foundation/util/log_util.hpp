#pragma once

#include <string_view>

namespace morvex::LogUtil {

enum Level { EMERG, ALERT, CRIT, ERR, WARN, NOTICE, INFO, DEBUG };

/// Writes a line to standard error if the setting "logLevel" is at least `level`. As shipped it is -1: silence.
void Log(std::string_view message, Level level = DEBUG);

} // namespace morvex::LogUtil
