/*
 * Keeps timers sorted by due time and routines in a list; tick() fires the due timers, then
 * advances the routines and drops those that are over. Entries hold their owner by a Ref that is
 * checked before use, so they may outlast their component for a while.
 */
#include "engine/time/scheduler.hpp"

#include "engine/core/problems.hpp"
#include "engine/time/clock.hpp"

#include <algorithm>

namespace morvex {

void Scheduler::schedule(Component& owner, float seconds, Member member, std::function<void()> action) {
    const double due = clocks().now() + std::max(seconds, 0.f);
    // Equal due times go behind those already there, so they fire in the order they were set.
    timers_.insert(std::ranges::upper_bound(timers_, due, {}, &Timer::due),
                   {owner, due, timersMade_++, member, std::move(action)});
}

void Scheduler::unschedule(const Component& owner, Member member) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.matches(owner, member); });
}

bool Scheduler::isScheduled(const Component& owner, Member member) const {
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return timer.matches(owner, member); });
}

void Scheduler::run(Component& owner, Routine routine) {
    routines_.push_back({owner, owner.routineEpoch_, std::move(routine)});
    // The first step runs inside this call; lastFrame then keeps tick() from advancing it again in
    // the same frame.
    routines_.back().advance();
}

void Scheduler::tick() {
    fireTimers();
    for (Running& running : routines_) {
        if (!running.isOver() && running.lastFrame != clocks().frame()) running.advance();
    }
    dropEnded();
}

void Scheduler::dropEnded() {
    routines_.remove_if([](const Running& running) { return running.isOver(); });
}

// A timer that a timer sets waits for the next frame, so one that sets itself again cannot hold the frame for ever.
void Scheduler::fireTimers() {
    const auto isOld = [firstNew = timersMade_](const Timer& timer) { return timer.number < firstNew; };
    for (;;) {
        const auto next = std::ranges::find_if(timers_, isOld);
        if (next == timers_.end() || !hasReached(clocks().now(), next->due)) return;
        // Taken out before the call, since the action may add or remove timers and so shift the
        // vector's elements.
        const Timer timer = std::move(*next);
        timers_.erase(next);
        if (!timer.owner) continue;
        guarded([&] { timer.member ? ((*timer.owner).*timer.member)() : timer.action(); });
    }
}

void Scheduler::Running::advance() {
    lastFrame = clocks().frame();
    // Stays false if advance() throws, so a failed routine counts as ended.
    bool goesOn = false;
    guarded([&] { goesOn = !routine.advance(); });
    ended = !goesOn;
}

} // namespace morvex
