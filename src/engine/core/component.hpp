#pragma once

#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

#include <functional>

namespace morvex {

class Object;

/// A piece of behaviour on an object. A layout hands it its references through its constructor; the engine then calls
/// its hooks. Its timers and routines end with it.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Known from onAttach() on, not yet in the constructor.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and past onEnable().
    bool isRunning() const { return running_; }

    /// Removes this component, not its object, at the end of the frame. It gets no more updates.
    void destroy();
    bool isDoomed() const { return doomed_; }

    /// Calls `action` after that much game time, also while the object is inactive.
    void after(float seconds, std::function<void()> action) { schedule(seconds, nullptr, std::move(action)); }
    template <class Self>
    void after(float seconds, void (Self::*member)()) {
        schedule(seconds, static_cast<Member>(member), {});
    }
    template <class Self>
    void cancel(void (Self::*member)()) {
        unschedule(static_cast<Member>(member));
    }
    template <class Self>
    bool isPending(void (Self::*member)()) const {
        return isScheduled(static_cast<Member>(member));
    }
    void cancelTimers() { unschedule(nullptr); }

    /// Runs a routine up to its first wait now, and from there on each frame. It ends when the object is deactivated.
    void run(Routine routine);
    void stopRoutines() { ++routineEpoch_; }

protected:
    /// The component has just been put on its object, whose layout may still be under way.
    virtual void onAttach() {}
    /// The creation hook: once, when the layout is complete and the object is first active.
    virtual void awake() {}
    virtual void onEnable() {}
    /// The first-run hook: once, after every awake() of its layout and before its first update.
    virtual void start() {}
    virtual void onDisable() {}
    /// Only if awake() has run. Everything that is destroyed along with it is still there.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scenes;
    friend class Scheduler;
    using Member = void (Component::*)();

    /// Once a frame while running. Most components have none, and are dropped from the round at this first call.
    virtual void update() { updates_ = false; }

    void syncWithObject();
    void stop();
    void retire();
    void schedule(float seconds, Member member, std::function<void()> action);
    void unschedule(Member member);
    bool isScheduled(Member member) const;

    Object* object_ = nullptr;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool wired_ = false;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool doomed_ = false;
    bool retired_ = false;
};

} // namespace morvex
