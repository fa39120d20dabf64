#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"
#include "foundation/master/stage_records.hpp"

namespace morvex {

/// One limited-time event as the service names it, with the pictures of its row. With an `ID` of 0 it stands for none.
using EventData = EventMasterRecord;

/// Keeps what the service last said about events: which one is on, and which there are. Each pass through the loading
/// scene towards home fetches both. An event that is malformed or has no row in the master table counts as none.
class EventDataManager : public BaseSingletonEventControllerComponent<EventDataManager> {
public:
    /// Fetches the current event, then runs `action`, whatever the answer was.
    void GetEventData(Action<> action);
    void GetAllEventData();

    const morvex::EventData& EventData() const { return eventData_; }
    const std::vector<morvex::EventData>& eventAllData() const { return eventAllData_; }
    /// The event before the current one; the year's first follows its last. Null if the service lists no such event.
    const morvex::EventData* previousEvent() const;

private:
    void awake() override;

    morvex::EventData eventData_;
    std::vector<morvex::EventData> eventAllData_;
};

inline const EventData& currentEvent() {
    return EventDataManager::Instance()->EventData();
}

inline const EventData* previousEvent() {
    return EventDataManager::Instance()->previousEvent();
}

} // namespace morvex
