#pragma once

#include <functional>
#include <string>

namespace morvex {

struct Program {
    int argc;
    char** argv;
    std::string version;
    /// What comes first in place of the logos.
    std::function<void()> begin;
};

// Each reads its command line and answers with the exit status. What goes wrong is one line on standard error.

/// The game in its window.
int play(const Program& program);
/// The game at the end of a pipe: see docs/driver.md.
int drive(const Program& program);

} // namespace morvex
