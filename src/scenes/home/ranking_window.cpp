/*
 * Builds the ranking window: a scrolling list of rows, the player's own row below it, and three
 * page titles that share one place. Ranking fills the list through a row factory,
 * RankingSelectController handles the up and down arrows, and RankingWindowController takes the
 * page arrows and the two jump buttons. The list has to exist before the window's controller,
 * which holds a reference to its Ranking. The developer flag adds a popup with three more rows for
 * the external ranking.
 */
#include "backend/events/event_data.hpp"
#include "backend/rankings/external_ranking.hpp"
#include "backend/rankings/ranking.hpp"
#include "engine/files/settings.hpp"
#include "foundation/text/text.hpp"
#include "scenes/home/corner_button.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

// The pitch is the distance from one row to the next, 64 + 8 = 72. The list's spacing, the arrows'
// row height and Ranking's row size all derive from these values; change them here, or scrolling
// and rows drift apart.
constexpr Vec2 kRowSize{524, 64};
constexpr float kRowGap = 8;
constexpr float kRowPitch = kRowSize.y + kRowGap;
constexpr Vec2 kListAt{0, 48};
// Room for seven rows: 7 × 72 + 8 = 512, which is seven rows of 64 with six gaps between them and
// one more gap at either end.
constexpr Vec2 kListSize{556, 7 * kRowPitch + kRowGap};

// Used for the rows of the list, which leave `at` at its default, and for the player's own row,
// which has a fixed place.
RankingPrefabController& addRow(Object& parent, std::string name, Vec2 at = {}) {
    Object& row = kit::panel(parent, std::move(name),
                             {.at = at, .size = kRowSize, .color = kit::kWhite, .radius = 16, .outline = 3});
    // Added before the labels, so that it lies behind them, and inactive until
    // RankingPrefabController::highlight() is wanted.
    Object& highlight = kit::panel(row, "Highlight", {.size = kRowSize, .color = kit::kSky, .radius = 16});
    highlight.setActive(false);
    constexpr Vec2 kRankAt{-222, 0};
    RankingPrefabController::Setup parts{
        .name = kit::label(row, "Name",
                           {.at = {-69, 0}, .size = {226, 56}, .font = 22, .align = side::left, .typed = true}),
        .rank = kit::label(row, "Rank", {.at = kRankAt, .size = {66, 0}, .font = 28, .color = kit::kNavy}),
        .point = kit::label(row, "Point", {.at = {122, 0}, .size = {144, 40}, .font = 26, .align = side::right}),
        .notation = kit::label(row, "Notation", {.at = {227, -3}, .size = {58, 30}, .font = 17, .align = side::left}),
        .highlight = highlight,
    };
    // The pre-increment makes the names start at "medal_1". The medals lie on the very spot of the
    // rank number and start inactive, so a fresh row shows none of them.
    for (int place = 0; Ref<Object> & mark : parts.marks) {
        const std::string medal = fmt::format("medal_{}", ++place);
        mark =
            kit::picture(row, medal, "Icons/" + medal, {.at = kRankAt, .size = uniform(60), .active = false}).object();
    }
    return row.add<RankingPrefabController>(std::move(parts));
}

Button& arrow(Object& body, std::string name, const std::string& direction, Vec2 at) {
    // `direction` completes the icon's name: "up" gives "Icons/arrow_up".
    return kit::roundButton(body, std::move(name),
                            {.icon = "Icons/arrow_" + direction, .at = at, .diameter = 62, .color = kit::kSky});
}

void addArrows(Object& body, ScrollView& list) {
    Button& up = arrow(body, "UpButton", "up", {168, -252});
    Button& down = arrow(body, "DownButton", "down", {238, -252});
    // The controller goes on the list's own object, next to the Ranking that addList() adds there.
    // It also receives the arrows' objects, so the arrows are created first.
    auto& select = list.object().add<RankingSelectController>(
        {.list = list, .rowHeight = kRowPitch, .topArrow = up.object(), .botomArrow = down.object()});
    up.onClick(select, &RankingSelectController::OnButtonTop2);
    down.onClick(select, &RankingSelectController::OnButtonBotom2);
}

Ranking& addList(Object& body) {
    // The well is added before the list and lies behind it. The status text is placed in the well,
    // so rows are drawn over it.
    Object& well = kit::well(body, "Well", kListAt, kListSize);
    ScrollView& list = kit::list(body, "List", {.at = kListAt, .size = kListSize, .spacing = kRowGap});
    addArrows(body, list);
    kit::label(body, "MyRankingHeading",
               {.key = "Ranking/Mine", .at = {-110, -262}, .size = {300, 0}, .color = kit::kNavy, .align = side::left});
    // The same kind of row as in the list, but built once, outside the scrolling content, and
    // highlighted from the start.
    RankingPrefabController& mine = addRow(body, "MyRanking", {0, -322});
    mine.highlight();
    // Ranking gets a function instead of finished rows and calls it with the object that is to
    // hold the new row.
    return list.object().add<Ranking>({
        .viewport = list,
        .rankingPrefab = [](Object& content) -> RankingPrefabController& { return addRow(content, "Row"); },
        .myRanking = mine,
        .status = kit::label(well, "Status", {.size = {500, 200}, .font = 26, .color = kit::kNavy}),
        .rankingSize = kRowPitch,
    });
}

Object& pageTitle(Object& body, const std::string& name, const std::string& subtitle, Color color) {
    // The place is the same for each page, so titles that are active together would cover one
    // another.
    Object& title = kit::panel(body, name + "Title", {.at = {0, 366}, .size = {400, 88}, .color = color});
    kit::label(title, "Text",
               {.key = "Ranking/" + name, .at = {0, 14}, .font = 28, .color = kit::kWhite, .outline = 3});
    kit::label(title, "Subtitle",
               {.text = subtitle, .at = {0, -21}, .size = {380, 28}, .font = 19, .color = kit::kWhite});
    return title;
}

std::string eventSubtitle(const EventData* event) {
    // The pointer is tested first, so no event and an event without a title text both end in an
    // empty subtitle. Otherwise the title and the rule's name are joined by a middle dot.
    if (!event || event->News_Title_TextID.empty()) return "";
    return fmt::format("{}・{}", textOf(event->News_Title_TextID), event->GameRuleName);
}

RankingView& addExternalRow(Object& body, std::string name, float y, Color color) {
    Object& row = kit::panel(body, std::move(name), {.at = {0, y}, .size = {490, 100}, .color = color});
    // The rule of hyphens that stands for no score is wider than its place.
    Object& scorePlace = row.child("Score", {.at = {90, -22}, .size = {280, 40}}).add<Clip>().object();
    // The score starts at -140, the left edge of its 280 wide place, so whatever is too long is
    // cut off on the right.
    return row.add<RankingView>({
        .name = kit::label(row, "Name", {.at = {90, 20}, .size = {280, 40}, .align = side::left, .typed = true}),
        .rankNumber = kit::label(row, "Rank", {.text = "位", .at = {-190, 0}, .size = {96, 60}}),
        .score = kit::label(scorePlace, "Text", {.at = {-140, 0}, .align = side::left}),
        .icon = kit::picture(row, "Icon", "Icons/person", {.at = {-100, 0}, .size = uniform(72)}),
    });
}

void addExternalRanking(const kit::WindowFrame& frame) {
    const auto popup = kit::notice(frame.root, "ExternalRanking", {.title = "Ranking/External", .height = 520});
    // The component sits on a child of the window's root, beside the popup and not inside it,
    // although its rows are in the popup. The rows are 100 high and 110 apart.
    frame.root.child("RankingListView")
        .add<RankingListView>({.rankingTop = addExternalRow(popup.body, "Top", 156, kit::kWhite),
                               .rankingCenter = addExternalRow(popup.body, "Center", 46, kit::kSun),
                               .rankingBottom = addExternalRow(popup.body, "Bottom", -64, kit::kWhite)});
    addCornerButton(frame, "ExternalButton", "Icons/network", popup.root);
}

} // namespace

void addRankingWindow(Object& canvas) {
    const auto frame = kit::window(canvas, "RankingPanel", {.title = "Ranking/Title", .height = 920});
    Object& body = frame.body;
    // The titles stand in page order: score, current event, previous event. The current event is a
    // reference and always there; the previous one is a pointer that may be null, which
    // eventSubtitle() accepts. The subtitles are worked out once, when the window is built.
    auto& window = frame.root.add<RankingWindowController>({
        .window = frame.parts(),
        .ranking = addList(body),
        .SelectRankigPanel = {pageTitle(body, "Score", textOf("Ranking/ScoreSubtitle"), kit::kNavy),
                              pageTitle(body, "Event", eventSubtitle(&currentEvent()), kit::kCoral),
                              pageTitle(body, "Previous", eventSubtitle(previousEvent()), kit::kTeal)},
    });
    frame.close.onClick(window, &Window::OnFadeOut);
    // The title reaches 200 to either side, and an arrow of radius 31 at 242 begins at 211, which
    // leaves 11 between them.
    arrow(body, "LeftButton", "left", {-242, 366}).onClick(window, &RankingWindowController::OnLeftButton);
    arrow(body, "RightButton", "right", {242, 366}).onClick(window, &RankingWindowController::OnRightButton);
    kit::button(body, "TopButton",
                {.label = "Ranking/Top", .icon = "Icons/crown", .at = {-135, -402}, .size = {254, 72}})
        .onClick(window, &RankingWindowController::OnTopRankingButton);
    kit::button(body, "MyRankButton",
                {.label = "Ranking/MyRank", .icon = "Icons/search", .at = {135, -402}, .size = {254, 72}})
        .onClick(window, &RankingWindowController::OnMyRankingButton);
    if (settings().flag("developer")) addExternalRanking(frame);
}

} // namespace morvex
