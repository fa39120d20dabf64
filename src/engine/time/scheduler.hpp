#pragma once

#include "engine/core/component.hpp"

#include <cstdint>
#include <list>
#include <vector>

namespace morvex {

/// The timers and routines of all components, which reach it through their own `after` and `run`.
class Scheduler {
public:
    using Member = void (Component::*)();

    /// Calls `member` on the owner, or `action` if there is no member.
    void schedule(Component& owner, float seconds, Member member, std::function<void()> action);
    /// Without a member, all of the owner's timers.
    void unschedule(const Component& owner, Member member);
    bool isScheduled(const Component& owner, Member member) const;
    void run(Component& owner, Routine routine);

    /// Fires the timers that are due, the earliest first, and then advances the routines.
    void tick();
    /// Frees the routines of owners that are gone while what their variables refer to still exists.
    void dropEnded();

private:
    struct Timer {
        Ref<Component> owner;
        double due;
        std::uint64_t number;
        Member member;
        std::function<void()> action;

        bool matches(const Component& component, Member wanted) const {
            return owner.get() == &component && (!wanted || member == wanted);
        }
    };
    struct Running {
        Ref<Component> owner;
        unsigned epoch;
        Routine routine;
        std::int64_t lastFrame = -1;
        bool ended = false;

        bool isOver() const { return ended || !owner || owner->routineEpoch_ != epoch; }
        void advance();
    };

    void fireTimers();

    std::vector<Timer> timers_;
    std::uint64_t timersMade_ = 0;
    std::list<Running> routines_;
};

} // namespace morvex
