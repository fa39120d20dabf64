#include "backend/coins/coin_views.hpp"
#include "backend/coins/spending.hpp"
#include "backend/queue_fixture.hpp"
#include "engine/ui/text.hpp"
#include "support/server_process.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

using testing::ElementsAre;

/// Runs once in process and once against a real server.
class Spending : public QueueFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) server.emplace(profile.path() / "server.db");
        logIn(server ? server->address() : "");
        build([this](Object& scene) {
            Object& view = scene.child("Coins");
            label = view.add<Text>();
            view.add<GameMcoinView>({.gameMcoin = label});
        });
        fetchCoinPrice("Gacha", "Gacha", [this](int coins) { price = coins; });
        drain();
        ASSERT_GE(price, 3);
    }

    /// A draw is the longest purchase: its grant is one more call.
    void buyDraw() {
        log.clear();
        const auto keepPhoto = [this](const std::string& photo) { photos.insert(photo); };
        spendCoins(
            {.catalog = "Gacha",
             .itemId = "Gacha",
             .grant = [=] { queue().Gacha("MorvexPhoto", "Morvex_SyasinDas_E", keepPhoto); },
             .onBought = [this](const Receipt& receipt) { log.push_back(fmt::format("paid {}", receipt.price)); },
             .onSettled = [this] { log.push_back(label ? "left " + label->text() : "settled"); },
             .onRefused = [this] { log.push_back("refused"); }});
    }

    int photosHeld() {
        int copies = 0;
        for (const std::string& photo : photos) copies += held(photo);
        return copies;
    }

    std::array<int, 3> purse() { return {balance(kFreeCoins), balance(kPaidCoins), balance(kWorkingCoins)}; }
    std::string paid() const { return fmt::format("paid {}", price); }

    std::optional<ServerProcess> server;
    Ref<Text> label;
    int price = 0;
    std::vector<std::string> log;
    std::set<std::string> photos;
};

INSTANTIATE_TEST_SUITE_P(Coins, Spending, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnServer" : "InProcess"; });

TEST_P(Spending, FreeCoinsGoFirstAndTooFewBuyNothing) {
    struct Case {
        int free, paid, freeLeft, paidLeft;
        bool bought;
    };
    for (const Case& each : {Case{price, 4, 0, 4, true}, Case{price + 1, 0, 1, 0, true}, Case{0, price, 0, 0, true},
                             Case{2, price, 0, 2, true}, Case{2, price - 3, 2, price - 3, false}}) {
        SCOPED_TRACE(fmt::format("{} free and {} paid", each.free, each.paid));
        setCoins(each.free, each.paid);
        buyDraw();
        drain();
        EXPECT_EQ(log, each.bought ? std::vector({paid(), fmt::format("left {}", each.freeLeft + each.paidLeft)})
                                   : std::vector<std::string>{"refused"});
        EXPECT_THAT(purse(), ElementsAre(each.freeLeft, each.paidLeft, 0));
    }
    EXPECT_EQ(photosHeld(), 4);

    setCoins(price, 0);
    faults().fail(1, ErrorCode::InsufficientFunds, /*skip=*/1);
    buyDraw();
    drain();
    spendCoins({.catalog = "Skill", .itemId = "Skill016", .onRefused = [this] { log.push_back("not for sale"); }});
    drain();
    EXPECT_THAT(log, ElementsAre("refused", "not for sale"));
}

TEST_P(Spending, AFailureOrALostAnswerAtAnyStepChargesAndGrantsOnce) {
    int purchases = 0;
    for (const auto& [free, steps] : {std::pair{price + 1, 4}, std::pair{2, 6}}) {
        for (int step = 0; step < steps; ++step) {
            for (const bool answerLost : {false, true}) {
                SCOPED_TRACE(fmt::format("{} free coins, step {}, answer lost: {}", free, step, answerLost));
                setCoins(free, price);
                answerLost ? faults().loseAnswers(2, step) : faults().fail(2, ErrorCode::ServiceUnavailable, step);
                const int callsBefore = faults().callCount();
                buyDraw();
                drain();
                retry();
                retry();
                ASSERT_TRUE(queue().isIdle());
                EXPECT_EQ(faults().callCount() - callsBefore, steps + 2) << "every step is covered";
                EXPECT_THAT(log, ElementsAre(paid(), fmt::format("left {}", free)));
                EXPECT_THAT(purse(), free > price ? ElementsAre(1, price, 0) : ElementsAre(0, 2, 0));
                EXPECT_EQ(photosHeld(), ++purchases);
                EXPECT_EQ(held("Gacha"), 0);
            }
        }
    }
}

TEST_P(Spending, ACancelledCallBeforeTheChargeEndsThePurchaseAsRefusedAndTakesBackTheLoan) {
    // With enough free coins: the balances, then the purchase. With too few: the balances, the loan, the purchase.
    for (const auto& [free, step] :
         {std::pair{price, 0}, std::pair{price, 1}, std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(fmt::format("{} free coins, step {}", free, step));
        setCoins(free, price);
        faults().fail(1, ErrorCode::ItemNotFound, step);
        buyDraw();
        drain();
        ASSERT_TRUE(queue().hasFailed());
        queue().OnCancel();
        drain();
        EXPECT_TRUE(queue().isIdle());
        EXPECT_THAT(log, ElementsAre("refused"));
        EXPECT_THAT(purse(), ElementsAre(free, price, 0));
    }
}

TEST_P(Spending, APurchaseOutlivesItsSceneAndAFaultInItsWindow) {
    setCoins(1, price);
    scenes().defineScene("Elsewhere", [](Object&) {});
    buyDraw();
    scenes().load("Elsewhere");
    drain();
    EXPECT_THAT(log, ElementsAre(paid(), "settled"));
    EXPECT_EQ(photosHeld(), 1);

    setCoins(1, price);
    spendCoins({.catalog = "Gacha", .itemId = "Gacha", .onBought = [this](const Receipt&) { label->setText(""); }});
    drain();
    EXPECT_EQ(takeProblems().size(), 1u);
    EXPECT_THAT(purse(), ElementsAre(0, 1, 0));
}

using CoinViews = QueueFixture;

TEST_F(CoinViews, WithoutItsOwnLabelABalanceGoesIntoTheScenesFirstCurrencyText) {
    Ref<Text> first, second;
    build([&](Object& scene) {
        Object& holder = scene.child("Currency").add<VirtualCurrencyText>().object();
        first = holder.child("Frame").child("First").add<Text>();
        second = holder.child("Second").add<Text>();
        scene.child("View").add<GameMcoinView>(GameMcoinView::Setup{});
    });
    setCoins(2, 5);
    MCoinFreeController::ClearBounusMCoinFree();
    refreshCoinView();
    drain();
    EXPECT_EQ(first->text(), "8");
    EXPECT_EQ(second->text(), "");
}

} // namespace
} // namespace morvex
