#pragma once

#include "backend/queue/values.hpp"
#include "foundation/windows/window.hpp"
#include "service/protocol.hpp"

#include <array>

namespace morvex {

class ScrollView;
class Text;

using service::kEventStatistic;
using service::kScoreStatistic;

/// One row of a ranking. The player's own row under the list is one too.
class RankingPrefabController : public Component {
public:
    struct Setup {
        Ref<Text> name;
        Ref<Text> rank;
        Ref<Text> point;
        Ref<Text> notation;
        /// For the places 1, 2 and 3.
        std::array<Ref<Object>, 3> marks;
        /// Picks the player's row out.
        Ref<Object> highlight;
    };
    explicit RankingPrefabController(Setup parts) : parts_(std::move(parts)) {}

    void UpdateText(std::string name, int rank, int point, std::string notation);
    /// A name without a place or a value.
    void showUnranked(std::string name, std::string notation);
    void highlight() { parts_.highlight->setActive(true); }

private:
    void showMark(int rank);

    Setup parts_;
};

/// Which ranking to read, and how its values are written.
struct RankingPage {
    std::string statistic;
    bool previous = false; ///< The statistic's version before the current one.
    std::string notation;
};

/// Loads the top of a ranking into the list, and the player's standing into the row under it. Both appear together,
/// once the second answer is in.
class Ranking : public Component {
public:
    struct Setup {
        Ref<ScrollView> viewport;
        /// Adds one row to the list's content.
        std::function<RankingPrefabController&(Object& content)> rankingPrefab;
        Ref<RankingPrefabController> myRanking;
        /// Says why the list is empty.
        Ref<Text> status;
        /// From one row to the next.
        float rankingSize = 150;
    };
    explicit Ranking(Setup parts) : parts_(std::move(parts)) {}

    /// With `my_only` the list opens at the player's row, and stays empty if there is none.
    void OnView(const RankingPage& page, bool my_only);
    /// Empties the list, which then shows the text of that key.
    void clear(std::string_view statusKey);

private:
    void showRows(const std::string& notation, int myPosition);
    void SetMyRanking(const Leaderboard& aroundPlayer, const std::string& notation, bool my_only);
    /// From 1; 0 if the player is not among the top rows.
    int RankingMyPosition() const;

    Setup parts_;
    Leaderboard top_;
};

/// The arrows of the ranking list, which step through it row by row, and the sound of a swipe over it.
class RankingSelectController : public BaseSingletonEventControllerComponent<RankingSelectController> {
public:
    struct Setup {
        Ref<ScrollView> list;
        float rowHeight = 0;
        Ref<Object> topArrow;
        Ref<Object> botomArrow;
    };
    explicit RankingSelectController(Setup parts) : parts_(std::move(parts)) {}

    void OnButtonTop2() { moveBy(-parts_.rowHeight); }
    void OnButtonBotom2() { moveBy(parts_.rowHeight); }

private:
    void update() override;
    void moveBy(float pixels);
    void GetDirection();

    Setup parts_;
    float offsetAtPress_ = 0;
};

/// The ranking window and its pages: the best scores, the current event and the event before it.
class RankingWindowController : public WindowController<RankingWindowController> {
public:
    enum Page { kScore, kEvent, kPreviousEvent, kPageCount };

    struct Setup {
        WindowParts window;
        Ref<Ranking> ranking;
        /// The pages' titles.
        std::array<Ref<Object>, kPageCount> SelectRankigPanel;
    };
    explicit RankingWindowController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    void OnTopRankingButton();
    void OnMyRankingButton();
    void OnLeftButton() { turnPage(-1); }
    void OnRightButton() { turnPage(1); }

private:
    void beforeOpening() override;
    void afterClosing() override;
    void turnPage(int direction);
    void selectPage(int page);
    void reload(bool my_only);
    void RankingUpdate(bool my_only);

    Setup parts_;
    int page_ = kScore;
};

} // namespace morvex
