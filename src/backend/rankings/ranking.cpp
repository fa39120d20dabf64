/*
 * Shows a leaderboard as a scrolling list with the player's own row beneath it, and handles the
 * list's arrows, swipes and window pages. The window turns the chosen page into a statistic and
 * passes it to the list component, which clears itself and queues two requests. The first answer
 * is only stored in top_; the second draws both the list and the player's row from it, so the
 * requests must stay in this order. Button presses reach the loading through a timer, while
 * opening the window loads directly.
 */
#include "backend/rankings/ranking.hpp"

#include "backend/events/event_data.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

constexpr int kTopRows = 100;
constexpr float kReloadSeconds = 1;
constexpr float kShortestSwipe = 30;
constexpr const char* kLoading = "Ranking/Loading";

std::string previousNotation() {
    const EventData* previous = EventDataManager::Instance()->previousEvent();
    return previous ? previous->Notation : "";
}

} // namespace

void RankingPrefabController::UpdateText(std::string name, int rank, int point, std::string notation) {
    // Sets the name and the notation; the blanks it puts in the place and the value are
    // overwritten right after.
    showUnranked(std::move(name), std::move(notation));
    parts_.rank->setText(std::to_string(rank));
    parts_.point->setText(std::to_string(point));
    showMark(rank);
}

void RankingPrefabController::showUnranked(std::string name, std::string notation) {
    parts_.name->setText(std::move(name));
    parts_.rank->setText(" ");
    parts_.point->setText(" ");
    parts_.notation->setText(std::move(notation));
    showMark(0);
}

// The counter is raised before it is compared, so the marks stand for 1, 2 and 3. Rank 2 lights
// only the second; rank 0 or anything above 3 turns all of them off.
void RankingPrefabController::showMark(int rank) {
    for (int place = 0; const Ref<Object>& mark : parts_.marks) mark->setActive(++place == rank);
}

void Ranking::OnView(const RankingPage& page, bool my_only) {
    clear(kLoading);
    const auto keepTop = tied(*this, [this](const Leaderboard& rows) { top_ = rows; });
    // The page is captured by copy, since the caller's temporary is gone when the answer comes.
    const auto show = tied(*this, [=, this](const Leaderboard& rows) { SetMyRanking(rows, page.notation, my_only); });
    CommContoller& queue = *CommContoller::Instance();
    if (page.previous) {
        queue.GetPreviousRanking(page.statistic, 0, kTopRows, keepTop);
        queue.GetPrevLeaderboardAroundPlayer(page.statistic, 1, show);
    } else {
        queue.GetLeaderboard(page.statistic, 0, kTopRows, keepTop);
        queue.GetLeaderboardAroundPlayer(page.statistic, 1, show);
    }
}

void Ranking::clear(std::string_view statusKey) {
    parts_.viewport->content().destroyChildren();
    parts_.viewport->scrollToTop();
    parts_.myRanking->showUnranked("", "");
    parts_.status->setText(textOf(statusKey));
}

// The position is 0 if the service returned no entry for the player or if the name isn't among the
// top rows. An empty ranking shows its text in either mode; a missing position empties the list
// only with my_only, otherwise the top rows still appear.
void Ranking::SetMyRanking(const Leaderboard& aroundPlayer, const std::string& notation, bool my_only) {
    const int position = aroundPlayer.empty() ? 0 : RankingMyPosition();
    if (top_.empty()) {
        clear("Ranking/Empty");
    } else if (my_only && position == 0) {
        clear("Ranking/Outside");
    } else {
        showRows(notation, position);
    }

    // Must follow the branches above, because clear() also blanks the player's row. Past this line
    // the position is above 0, which implies that aroundPlayer has an entry, so front() exists.
    if (position == 0) return parts_.myRanking->showUnranked(UserDate::Instance()->UserName, notation);
    const LeaderboardDate& mine = aroundPlayer.front();
    parts_.myRanking->UpdateText(mine.DisplayName + " ", position, mine.StatValue, notation);
    if (my_only) {
        // Brings the middle of the row to the middle of the viewport. With rows of 150, place 10
        // has its middle at 9.5 * 150 = 1425; a viewport 900 high then scrolls to 1425 - 450 =
        // 975.
        const float rowMiddle = (static_cast<float>(position) - 0.5f) * parts_.rankingSize;
        parts_.viewport->scrollTo(rowMiddle - parts_.viewport->object().size.y / 2);
    }
}

// Rows are only appended here; OnView emptied the list before it sent the requests.
void Ranking::showRows(const std::string& notation, int myPosition) {
    parts_.status->setText("");
    for (const LeaderboardDate& entry : top_) {
        RankingPrefabController& row = parts_.rankingPrefab(parts_.viewport->content());
        row.UpdateText(entry.DisplayName, entry.Position, entry.StatValue, notation);
        if (entry.Position == myPosition) row.highlight();
    }
}

// Compares display names from the last row upwards, so if several rows carry the player's name,
// the last of them counts.
int Ranking::RankingMyPosition() const {
    const auto mine =
        std::ranges::find(top_.rbegin(), top_.rend(), UserDate::Instance()->UserName, &LeaderboardDate::DisplayName);
    return mine == top_.rend() ? 0 : mine->Position;
}

void RankingSelectController::update() {
    const ScrollView& list = *parts_.list;
    parts_.topArrow->setActive(list.offset() > 0);
    parts_.botomArrow->setActive(list.offset() < list.maxOffset());
    // The offset is noted before a release is handled, so a press and release within one frame
    // compare equal and make no sound.
    if (pointer().wentDown()) offsetAtPress_ = list.offset();
    if (pointer().wentUp()) GetDirection();
}

void RankingSelectController::moveBy(float pixels) {
    parts_.list->scrollTo(parts_.list->offset() + pixels);
}

// The list follows the finger by itself; a swipe that has moved it only adds the sound.
void RankingSelectController::GetDirection() {
    const Vec2 way = pointer().touch().position - pointer().touch().start;
    // The way must be longer than 30 and more vertical than horizontal: (10, -50) is a swipe, (60,
    // -50) is not.
    const bool swiped = std::abs(way.y) > std::max(kShortestSwipe, std::abs(way.x));
    if (swiped && parts_.list->offset() != offsetAtPress_) Sound::PlaySE_Swipe();
}

void RankingWindowController::beforeOpening() {
    selectPage(kScore);
    RankingUpdate(false);
}

void RankingWindowController::afterClosing() {
    // A load still waiting on the timer would otherwise fill the list of a closed window.
    cancelTimers();
    parts_.ranking->clear(kLoading);
}

void RankingWindowController::OnTopRankingButton() {
    reload(false);
    playVoice(79, 81);
}

void RankingWindowController::OnMyRankingButton() {
    reload(true);
    playVoice(82, 84);
}

void RankingWindowController::turnPage(int direction) {
    // Adding kPageCount keeps the left side of % from going negative: from page 0 to the left
    // gives (0 - 1 + 3) % 3 = 2, the last page.
    selectPage((page_ + direction + kPageCount) % kPageCount);
    OnTopRankingButton();
}

void RankingWindowController::selectPage(int page) {
    page_ = page;
    // The titles must stand in the order of the Page enum, since they are matched by index.
    for (int index = 0; const Ref<Object>& title : parts_.SelectRankigPanel) title->setActive(index++ == page);
}

// Only the last of several quick presses is loaded.
void RankingWindowController::reload(bool my_only) {
    // Each press restarts the wait: presses at 0 and 0.4 seconds lead to one load, at 1.4 seconds.
    cancelTimers();
    parts_.ranking->clear(kLoading);
    after(kReloadSeconds, [this, my_only] { RankingUpdate(my_only); });
}

void RankingWindowController::RankingUpdate(bool my_only) {
    Ranking& ranking = *parts_.ranking;
    if (page_ == kScore) {
        ranking.OnView({.statistic = kScoreStatistic, .notation = "点"}, my_only);
    } else if (page_ == kEvent) {
        ranking.OnView({.statistic = kEventStatistic, .notation = currentEvent().Notation}, my_only);
    } else if (currentEvent().ID != 0) {
        ranking.OnView({.statistic = kEventStatistic, .previous = true, .notation = previousNotation()}, my_only);
    } else {
        ranking.clear("Ranking/NoEvent");
    }
}

} // namespace morvex
