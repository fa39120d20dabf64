#include "engine/core/component.hpp"

#include "engine/core/scenes.hpp"
#include "engine/time/scheduler.hpp"

namespace morvex {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    syncWithObject();
}

void Component::destroy() {
    if (std::exchange(doomed_, true)) return;
    scenes().doom(*this);
}

void Component::run(Routine routine) {
    if (object().activeInHierarchy()) runWide<Scheduler>().run(*this, std::move(routine));
}

// Each hook may switch the object or the component again, so the wanted state is read anew after it.
void Component::syncWithObject() {
    if (!wired_ || retired_) return;
    if (!awake_ && !doomed_ && object().activeInHierarchy()) {
        awake_ = true;
        guarded([&] { awake(); });
    }
    if (!enabled_ || !object().activeInHierarchy()) {
        stop();
    } else if (!running_ && !doomed_) {
        running_ = true;
        if (!started_) scenes().awaitFirstRun(*this);
        guarded([&] { onEnable(); });
    }
}

void Component::stop() {
    if (std::exchange(running_, false)) guarded([&] { onDisable(); });
}

void Component::retire() {
    if (std::exchange(retired_, true)) return;
    doomed_ = true;
    stop();
    // What a timer holds may itself hold objects, which should end with their owner rather than when it would be due.
    cancelTimers();
    if (awake_) guarded([&] { onDestroy(); });
}

void Component::schedule(float seconds, Member member, std::function<void()> action) {
    runWide<Scheduler>().schedule(*this, seconds, member, std::move(action));
}

void Component::unschedule(Member member) {
    runWide<Scheduler>().unschedule(*this, member);
}

bool Component::isScheduled(Member member) const {
    return runWide<Scheduler>().isScheduled(*this, member);
}

} // namespace morvex
