/*
 * Carries one event object through two lists of listeners, first those that take the event and
 * then those that take nothing. Because both lists share that object, a listener that stops the
 * event in the first list also holds back the second.
 */
#include "foundation/base/events.hpp"

#include <algorithm>

namespace morvex {

bool DispatcherEvent::admits(const Referable& target) {
    if (locked_) return false;
    // With listeners A, B, A in that order, a stop by the first A skips B but still lets the
    // second A run.
    if (stopped_) return &target == currentTarget;
    currentTarget = &target;
    return true;
}

void EventDispatcher::dispatchEvent(EventId event, std::any data) {
    DispatcherEvent announcement(event, std::move(data), *this);
    deliver(dataListners, announcement);
    deliver(listners, announcement);
}

void EventDispatcher::clearEvents() {
    listners.clear();
    dataListners.clear();
}

// Takes out one match only, so a listener that was added twice still runs once per dispatch. An
// unknown id or listener changes nothing.
void EventDispatcher::removeFirst(Listeners& table, int id, const std::function<bool(const Listener&)>& matches) {
    const auto entry = table.find(id);
    if (entry == table.end()) return;
    auto& list = entry->second;
    if (const auto found = std::ranges::find_if(list, matches); found != list.end()) list.erase(found);
    if (list.empty()) table.erase(entry);
}

// Over a copy: what a listener adds or removes counts from the next dispatch on.
void EventDispatcher::deliver(const Listeners& table, DispatcherEvent& event) {
    const auto entry = table.find(event.id);
    if (entry == table.end()) return;
    for (const auto listeners = entry->second; const Listener& listener : listeners) {
        if (listener.target && event.admits(*listener.target)) listener.call(event);
    }
}

} // namespace morvex
