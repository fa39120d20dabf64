#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

/// One limited-time event. With an `ID` of 0 it stands for none.
struct EventData {
    int ID = 0;
    std::string StartTime;
    std::string EndTime;
    std::string News_Title_TextID;
    std::string News_Body_TextID;
    // The three pictures, as resource paths from the event's row of the master table.
    std::string OfficeImage;
    std::string MainOfficeImage;
    std::string Banner;
    int GameRule = 0; ///< What is ranked: 1 score, 2 blocks, 3 combo, 4 blocks of one kind, 5 skill uses, 6 time.
    std::array<int, 5> EnemyID{};
    std::string Prize_ItemID;
    std::string GameRuleName;
    std::string Notation; ///< The unit written after a ranking value.
};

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

} // namespace morvex
