#pragma once

#include <exception>
#include <string>
#include <vector>

namespace morvex {

/// Records a fault that the game survives: a missing resource, a text that overflows, an error in a handler. The
/// window prints problems on standard error, the driver lists them, and tests fail on them.
void reportProblem(std::string problem);

/// The problems since the last call, each once.
std::vector<std::string> takeProblems();

/// Runs a handler; an error that it raises becomes a problem and the frame goes on.
template <class Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportProblem(error.what());
    }
}

} // namespace morvex
