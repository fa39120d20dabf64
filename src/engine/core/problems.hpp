#pragma once

#include <deque>
#include <exception>
#include <string>
#include <vector>

namespace morvex {

/// Records a fault that the game survives: a missing resource, a text that overflows, an error in a handler. The
/// window prints problems on standard error, the driver lists them, and tests fail on them.
void reportProblem(std::string problem);

/// The problems since the last call, each once.
std::vector<std::string> takeProblems();

/// Takes the problems and passes on those that are new, so that a problem that recurs every frame is printed once. It
/// remembers only the latest ones, since a game that runs for days may word a problem in ever new ways.
class NewProblems {
public:
    static constexpr std::size_t kRemembered = 200;

    std::vector<std::string> take();
    std::size_t remembered() const { return recent_.size(); }

private:
    /// The one seen last at the back.
    std::deque<std::string> recent_;
};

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
