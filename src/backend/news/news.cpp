/*
 * Fills the home screen's notice board and reads a separate list of messages from the player's
 * data. The board opens at once with whatever notices `News` holds, then asks for the news; the
 * answer runs through `SetNews`, which builds the three notices and calls back `UpdateNews` to
 * redraw them. `Messege` stands apart from this: it logs in at its start, and reading and listing
 * are separate calls, in that order.
 */
#include "backend/news/news.hpp"

#include "backend/events/event_data.hpp"
#include "backend/queue/backend_manager.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text_manager.hpp"

#include <sstream>

namespace morvex {
namespace {

// Maintenance items are picked from these after they arrive, so one beyond this count is never
// shown.
constexpr int kNewsCount = 10;
constexpr const char* kMaintenanceTitle = "メンテナンス情報";
/// What the operator writes for an item without a body.
constexpr const char* kNoBody = "@";
constexpr const char* kMessagesKey = "Messege";

NewsDate noticeOf(const std::string& titleId, const std::string& bodyId) {
    const auto text = [](const std::string& id) { return id.empty() ? "" : TextManager::Instance()->GetText(id); };
    return {.Title = text(titleId), .Body = text(bodyId)};
}

// Joins the bodies of all maintenance items, in the order received, with a blank line between:
// "A", "@", "B" give "A", a blank line, "B". With no match the body stays empty, which hides the
// section.
NewsDate maintenanceNoticeIn(const NewsList& items) {
    NewsDate notice{.Title = kMaintenanceTitle};
    for (const NewsDate& item : items) {
        if (item.Title != kMaintenanceTitle || item.Body == kNoBody) continue;
        notice.Body += (notice.Body.empty() ? "" : "\n\n") + item.Body;
    }
    return notice;
}

void showNotice(const NoticePanellController::Section& section, const NewsDate& notice) {
    section.heading->setActive(!notice.Body.empty());
    section.body->object().setActive(!notice.Body.empty());
    section.body->setText(notice.Body);
}

} // namespace

void News::GetNews() {
    newsData_ = {};
    CommContoller::Instance()->GetNews(kNewsCount, tied(*this, &News::SetNews));
}

void News::SetNews(const NewsList& items) {
    // The event's texts are taken from the current event when the news arrives, so that event must
    // have been fetched by then.
    newsData_ = {.update = noticeOf("アップデート情報", "Announce/Update"),
                 .maintenance = maintenanceNoticeIn(items),
                 .event = noticeOf(currentEvent().News_Title_TextID, currentEvent().News_Body_TextID)};
    NoticePanellController::Instance()->UpdateNews();
}

void NoticePanellController::start() {
    showSections();
    OnFadeIn();
    parts_.news->GetNews();
}

void NoticePanellController::beforeOpening() {
    parts_.board->scrollToTop();
}

void NoticePanellController::UpdateNews() {
    showSections();
    // The flag is set and its old value tested in one step: the first call finds false and leaves
    // the board open, later ones close it.
    if (std::exchange(gameState().NoticeFlag, true)) FadeOut();
}

void NoticePanellController::showSections() {
    const News::Notices& notices = parts_.news->NewsData();
    showNotice(parts_.update, notices.update);
    showNotice(parts_.maintenance, notices.maintenance);
    showNotice(parts_.event, notices.event);
}

void Messege::start() {
    BackendManager::Instance()->Login({});
}

void Messege::GetMessege() {
    const auto keep = [this](const TextsByKey& data) {
        if (data.contains(kMessagesKey)) Prepare(data.at(kMessagesKey));
    };
    BackendManager::Instance()->GetUserDate("", std::vector<std::string>{kMessagesKey}, tied(*this, keep));
}

// "a:b,c" gives {a, b} and {c, empty}. Neither separator can be escaped: a comma in a body starts
// a new message, and what follows a second colon is dropped.
void Messege::Prepare(const std::string& value) {
    messegeData_.clear();
    std::istringstream messages(value);
    for (std::string message; std::getline(messages, message, ',');) {
        std::istringstream pieces(message);
        MessegeData& data = messegeData_.emplace_back();
        std::getline(pieces, data.title, ':');
        std::getline(pieces, data.body, ':');
    }
}

void Messege::OnView() {
    // Without this, each further call would list the messages again below the old ones.
    parts_.parent->destroyChildren();
    for (const auto& [title, body] : messegeData_) parts_.prefab(*parts_.parent).setText(title + "\n" + body);
}

} // namespace morvex
