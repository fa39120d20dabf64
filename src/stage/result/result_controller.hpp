#pragma once

#include "foundation/base/singleton.hpp"
#include "stage/result/result_view.hpp"

#include <array>

namespace morvex {

/// Settles a finished play, once: it posts the statistic, unlocks the next stage, pays a coin for each bonus and
/// records the play's totals. When the service has all of that, it shows the result panel.
class ResultController : public SingletonComponentFast<ResultController> {
public:
    enum class State { IDLE, RESULT };
    static constexpr int kMedals = 4;
    /// From the start of the result.
    static constexpr float kPromotionSeconds = 3;

    struct Setup {
        Ref<Object> resultPanel;
        /// The advert button with its balloon, and the marker that stands for it while it is off.
        Ref<Object> videoAds;
        Ref<Object> videoAdsOff;
        /// Each is unseen until it is earned, has a child "get" for an earlier win and an animator that "IsPlay"
        /// starts.
        std::array<Ref<Object>, kMedals> Mcoin;
        Ref<Object> rankUpPanel;
        /// Keeps the player from leaving before a promotion.
        Ref<Object> blackPanel;
        Ref<Object> NextStageButton;
        Ref<Object> EndingButton;
    };
    explicit ResultController(Setup parts) : parts_(std::move(parts)) {}

    /// Only the first call of a play counts.
    void Play();
    void OnEndingButton();
    void hideVideoAds();

private:
    void awake() override;

    void DoGameResult();
    void postStatistic();
    void recordClear();
    void payScoreBonuses();
    void grant(int medal);
    void recordTotals();
    void showResult();
    void MCoin_Clear(int medal);
    void RankUp_Start();

    Setup parts_;
    State state_ = State::IDLE;
    /// The medals, from 1, that this result has granted.
    std::vector<int> granted_;
    ResultView::Figures shown_;
};

} // namespace morvex
