#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace morvex {

class EventDispatcher;

/// An event's name, or just the name's hash code: both reach the same listeners.
struct EventId {
    constexpr EventId(int code) : id(code) {}
    constexpr EventId(const char* eventName) : EventId(std::string_view(eventName)) {}
    constexpr EventId(std::string_view eventName) : id(hashCode(eventName)), name(eventName) {}

    /// FNV-1a.
    static constexpr int hashCode(std::string_view text) {
        std::uint32_t hash = 2166136261u;
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
        return static_cast<int>(hash);
    }

    int id;
    std::string_view name;
};

/// One announcement on its way through the listeners.
class DispatcherEvent {
public:
    DispatcherEvent(EventId event, std::any eventData, EventDispatcher& sender)
        : id(event.id), name(event.name), data(std::move(eventData)), dispatcher(sender) {}

    int id;
    std::string name;
    std::any data;
    EventDispatcher& dispatcher;
    const Referable* currentTarget = nullptr;

    /// Only further listeners of the current target still run.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { locked_ = true; }

private:
    friend class EventDispatcher;
    bool admits(const Referable& target);

    bool stopped_ = false;
    bool locked_ = false;
};

/// Named events between controllers, views and models, delivered before `dispatchEvent` returns. A listener is a member
/// function that takes a `DispatcherEvent&` or nothing; those that take the event run first.
class EventDispatcher {
public:
    template <class Target, class Member>
    void addEventListener(EventId event, Target& target, Member member) {
        tableFor<Target, Member>()[event.id].push_back({target, member, tied(target, member)});
    }

    template <class Target, class Member>
    void removeEventListener(EventId event, Target& target, Member member) {
        removeFirst(tableFor<Target, Member>(), event.id, [&](const Listener& listener) {
            const auto* stored = std::any_cast<Member>(&listener.member);
            return listener.target.get() == &target && stored && *stored == member;
        });
    }

    void dispatchEvent(EventId event, std::any data = {});
    void dispatch(EventId event, std::any data = {}) { dispatchEvent(event, std::move(data)); }
    void clearEvents();

private:
    struct Listener {
        Ref<const Referable> target;
        std::any member;
        std::function<void(DispatcherEvent&)> call;
    };
    using Listeners = std::map<int, std::vector<Listener>>;

    template <class Target, class Member>
    Listeners& tableFor() {
        return std::is_invocable_v<Member, Target&, DispatcherEvent&> ? dataListners : listners;
    }
    static void removeFirst(Listeners& table, int id, const std::function<bool(const Listener&)>& matches);
    static void deliver(const Listeners& table, DispatcherEvent& event);

    Listeners listners;
    Listeners dataListners;
};

class ComponentEventDispatcher : public Component, public EventDispatcher {};

} // namespace morvex
