/*
 * Resumes coroutines once the condition stored in their promise holds, and builds those
 * conditions. An awaited routine is itself such a condition, so advancing the outermost one drives
 * the whole chain.
 */
#include "engine/time/routine.hpp"

#include "engine/time/clock.hpp"

namespace morvex {

bool Routine::advance() {
    promise_type& promise = handle_.promise();
    if (promise.waitIsOver && !promise.waitIsOver()) return false;
    // Cleared before resuming, because the resumed body may store its next condition here.
    promise.waitIsOver = nullptr;
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return handle_.done();
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait waitSeconds(float gameSeconds) {
    return Wait([due = clocks().now() + gameSeconds] { return hasReached(clocks().now(), due); });
}

Wait waitRealSeconds(float seconds) {
    return Wait([due = clocks().realNow() + seconds] { return hasReached(clocks().realNow(), due); });
}

Wait waitUntil(std::function<bool()> condition) {
    return Wait(condition() ? nullptr : std::move(condition));
}

} // namespace morvex
