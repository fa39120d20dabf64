/*
 * Turns the service's JSON about events into checked records and holds them for the rest of the
 * game. The loading scene calls the hook set in `awake`, which asks for the current event and for
 * the list of all events; both answers go through `readEvent`. Bad data never leaves as an
 * exception: it becomes the empty event or is left out of the list.
 */
#include "backend/events/event_data.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "service/protocol.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace morvex {
namespace {

using Json = nlohmann::json;

constexpr const char* kAllEventsKey = "EventDatas";
constexpr const char* kNoEvent = "-1";
constexpr int kLastRule = 6;

Json parseOrDiscard(const std::string& text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// A missing key takes its default, but a value of the wrong type, or text that didn't parse,
// throws inside and ends as nullopt. The pictures come from the master row, not from the service.
std::optional<EventData> readEvent(const Json& json) try {
    const EventMasterRecord* row = masterTable<EventMasterRecord>().Find(json.value("ID", 0));
    if (!row) return std::nullopt;
    EventData event{
        .ID = row->ID,
        .StartTime = json.value("StartTime", ""),
        .EndTime = json.value("EndTime", ""),
        .News_Title_TextID = json.value("News_Title_TextID", ""),
        .News_Body_TextID = json.value("News_Body_TextID", ""),
        .OfficeImage = row->OfficeImage,
        .MainOfficeImage = row->MainOfficeImage,
        .Banner = row->Banner,
        .GameRule = json.value("GameRule", 0),
        .Prize_ItemID = json.value("Prize_ItemID", ""),
        .GameRuleName = json.value("GameRuleName", ""),
        .Notation = json.value("Notation", ""),
    };
    for (std::size_t index = 0; index < event.EnemyID.size(); ++index) {
        // The service counts from 1, the array from 0: EnemyID[0] is read from "EnemyID_1".
        event.EnemyID[index] = json.value(fmt::format("EnemyID_{}", index + 1), 0);
    }
    if (event.GameRule < 0 || event.GameRule > kLastRule) return std::nullopt;
    return event;
} catch (const Json::exception&) {
    return std::nullopt;
}

} // namespace

void EventDataManager::awake() {
    if (!persist()) return;
    LoadDataController::Instance()->fetchEvents = tied(*this, [this](std::function<void()> done) {
        // Only this answer runs `done`. The list may arrive later, so previousEvent can still be
        // null when loading goes on.
        GetEventData(std::move(done));
        GetAllEventData();
    });
}

void EventDataManager::GetEventData(Action<> action) {
    const auto keep = [this, action](const std::string& text) {
        if (text != kNoEvent) eventData_ = readEvent(parseOrDiscard(text)).value_or(morvex::EventData{});
        invokeIfSet(action);
    };
    CommContoller::Instance()->GetEvent(tied(*this, keep), [action](ErrorCode) { invokeIfSet(action); });
}

void EventDataManager::GetAllEventData() {
    const auto keep = [this](const TextsByKey& titleData) {
        eventAllData_.clear();
        const Json list = titleData.contains(kAllEventsKey) ? parseOrDiscard(titleData.at(kAllEventsKey)) : Json();
        if (!list.is_array()) return;
        for (const Json& element : list) {
            // One bad element is skipped without losing the others.
            if (auto event = readEvent(element)) eventAllData_.push_back(std::move(*event));
        }
    };
    CommContoller::Instance()->GetTitleData({kAllEventsKey}, tied(*this, keep));
}

// Event 3 looks for 2, and event 1 for kEventsInYear. The pointer leads into eventAllData_, so
// don't keep it: the next list from the service clears that vector.
const EventData* EventDataManager::previousEvent() const {
    const int id = eventData_.ID == 1 ? service::kEventsInYear : eventData_.ID - 1;
    const auto event = std::ranges::find(eventAllData_, id, &morvex::EventData::ID);
    return event == eventAllData_.end() ? nullptr : &*event;
}

} // namespace morvex
