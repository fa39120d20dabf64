/*
 * Buys items with free and paid coins, breaks the purchase at a chosen call, and checks that the
 * player ends with the item paid for or with the coins back. A purchase is a sequence of calls on
 * the queue, and a fault takes the number of calls to let through first, so a step number in a
 * test points at one call of that sequence. The fixture logs what the purchase reports and reads
 * coins and items back from the service. Cases within a test share an account: coins are set anew,
 * while draws may add up from case to case.
 */
#include "backend/coins/coin_views.hpp"
#include "backend/coins/spending.hpp"
#include "backend/queue_fixture.hpp"
#include "engine/files/profile.hpp"
#include "engine/ui/text.hpp"
#include "foundation/player/user_data.hpp"
#include "support/server_process.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using testing::ElementsAre;

/// Runs once in process and once against a real server.
class Spending : public QueueFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) server.emplace(profile.path() / "server.db");
        start();
        // The cases rely on this: 2 free coins must be too few for the item, and price - 3 must
        // not be negative.
        ASSERT_GE(price, 3);
    }

    /// Also fetches the catalog, which the steps below don't count.
    void start() {
        logIn(server ? server->address() : "");
        build([this](Object& scene) {
            Object& view = scene.child("Coins");
            // The label belongs to the scene, so the reference is empty once another scene has
            // taken its place; the log entry made on settling tells the two apart.
            label = view.add<Text>();
            view.add<GameMcoinView>({.gameMcoin = label});
        });
        fetchCoinPrice("Gacha", "Gacha", [this](int coins) { price = coins; });
        drain();
    }

    /// As the next start of a game that was killed: the login settles what the last run left unfinished.
    void startAgain() {
        // The order matters: the new run has to be logged in before it can settle what the old one
        // wrote down.
        restart();
        start();
        settleUnfinishedPurchases();
        drain();
    }

    /// A draw is the longest purchase: its grant is one more call.
    void buyDraw() {
        // The log holds one purchase at a time. A bought item leaves two entries, the price paid
        // and then the coins left; a refused one leaves its cause alone.
        log.clear();
        spendCoins(
            {.catalog = "Gacha",
             .itemId = "Gacha",
             .grant = [](const Receipt&) { queue().Gacha("MorvexPhoto", "Morvex_SyasinDas_E", {}); },
             .onBought = [this](const Receipt& receipt) { log.push_back(fmt::format("paid {}", receipt.price)); },
             .onSettled = [this] { log.push_back(label ? "left " + label->text() : "settled"); },
             .onRefused = [this](Refusal why) { log.push_back(nameOf(why)); }});
    }

    static std::string nameOf(Refusal why) {
        switch (why) {
        case Refusal::TooFewCoins: return "too few coins";
        case Refusal::NotForSale: return "not for sale";
        case Refusal::Cancelled: return "cancelled";
        }
        return "?";
    }

    /// Tickets and the photos that they were spent on.
    int drawsHeld() {
        // Starts at -1 so that an inventory that does not arrive cannot pass for an empty one. A
        // draw turns a ticket into a photo, so the sum is the same whether or not the draw has
        // been made.
        int draws = -1;
        queue().GetUserInventory([&](const Inventory& inventory) {
            draws = 0;
            for (const InventoryItem& item : inventory)
                if (item.itemId == "Gacha" || item.catalogVersiton == "MorvexPhoto") draws += item.remainingUses;
        });
        drain();
        return draws;
    }

    // In the order free, paid, working, which the expectations in the tests follow. Working coins
    // are what a purchase with both kinds borrows, so they should be back at 0 when it ends.
    std::array<int, 3> purse() { return {balance(kFreeCoins), balance(kPaidCoins), balance(kWorkingCoins)}; }
    std::string paid() const { return fmt::format("paid {}", price); }

    /// The script's answer when the coins have gone meanwhile, say spent on another device.
    static constexpr const char* kCoinsGone =
        R"({"code": 0, "result": {"functionResult": {"Error": "InsufficientFunds", "Value": ""}}})";

    std::optional<ServerProcess> server;
    Ref<Text> label;
    int price = 0;
    std::vector<std::string> log;
};

INSTANTIATE_TEST_SUITE_P(Coins, Spending, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnServer" : "InProcess"; });

TEST_P(Spending, FreeCoinsGoFirstAndTooFewBuyNothing) {
    struct Case {
        int free, paid, freeLeft, paidLeft;
        bool bought;
    };
    // With 2 free coins and as many paid as the price, the free ones go first and price - 2 paid
    // ones follow, which leaves 2. In the last case the two kinds add up to price - 1, one coin
    // short, and both stay as they were.
    for (const Case& each : {Case{price, 4, 0, 4, true}, Case{price + 1, 0, 1, 0, true}, Case{0, price, 0, 0, true},
                             Case{2, price, 0, 2, true}, Case{2, price - 3, 2, price - 3, false}}) {
        SCOPED_TRACE(fmt::format("{} free and {} paid", each.free, each.paid));
        setCoins(each.free, each.paid);
        buyDraw();
        drain();
        EXPECT_EQ(log, each.bought ? std::vector({paid(), fmt::format("left {}", each.freeLeft + each.paidLeft)})
                                   : std::vector<std::string>{"too few coins"});
        EXPECT_THAT(purse(), ElementsAre(each.freeLeft, each.paidLeft, 0));
    }
    // Four of the five cases buy, and their draws add up on the one account.
    EXPECT_EQ(drawsHeld(), 4);
}

TEST_P(Spending, EachRefusalNamesItsCauseAndChargesNothing) {
    struct Case {
        const char* what;
        int free;
        std::function<void()> spoil;
        const char* cause;
    };
    // A skip of 1 passes over the reading of the balances. What it hits then depends on the free
    // coins: the purchase itself where they suffice, the payment where 2 of them do not. Missing
    // coins are told by an error code in the first case and inside the script's result in the
    // second.
    const Case cases[] = {
        {"free coins spent meanwhile", price, [] { faults().fail(1, ErrorCode::InsufficientFunds, /*skip=*/1); },
         "too few coins"},
        {"paid coins spent meanwhile", 2, [] { faults().answerWith(1, kCoinsGone, /*skip=*/1); }, "too few coins"},
        {"a refused purchase, cancelled", price, [] { faults().fail(1, ErrorCode::WrongPrice, /*skip=*/1); },
         "cancelled"},
        {"a refused payment, cancelled", 2, [] { faults().fail(1, ErrorCode::ScriptError, /*skip=*/1); }, "cancelled"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        setCoins(each.free, price);
        each.spoil();
        buyDraw();
        drain();
        // Missing coins end the purchase by themselves. The other refusals leave the queue failed
        // until the player decides, and the cancel stands in for that.
        if (queue().hasFailed()) queue().OnCancel();
        drain();
        EXPECT_TRUE(queue().isIdle());
        EXPECT_THAT(log, ElementsAre(each.cause));
        EXPECT_THAT(purse(), ElementsAre(each.free, price, 0));
    }
    spendCoins(
        {.catalog = "Skill", .itemId = "Skill016", .onRefused = [this](Refusal why) { log.push_back(nameOf(why)); }});
    drain();
    // This purchase does not go through buyDraw, which clears the log, so the last case's entry is
    // still in front.
    EXPECT_THAT(log, ElementsAre("cancelled", "not for sale"));
    EXPECT_EQ(drawsHeld(), 0);
}

TEST_P(Spending, AFailureOrALostAnswerAtAnyStepChargesAndGrantsOnce) {
    int purchases = 0;
    // The second number is how many calls an undisturbed purchase makes. It is one more than the
    // steps listed below this test, as another call follows the draw.
    for (const auto& [free, steps] : {std::pair{price + 1, 4}, std::pair{2, 6}}) {
        for (int step = 0; step < steps; ++step) {
            for (const bool answerLost : {false, true}) {
                SCOPED_TRACE(fmt::format("{} free coins, step {}, answer lost: {}", free, step, answerLost));
                setCoins(free, price);
                // A failed call has done nothing, while one with a lost answer has taken effect,
                // so sending it again must not charge or grant a second time. Two faults in a row
                // make the first retry fail as well, hence the two retries below.
                answerLost ? faults().loseAnswers(2, step) : faults().fail(2, ErrorCode::ServiceUnavailable, step);
                const int callsBefore = faults().callCount();
                buyDraw();
                drain();
                retry();
                retry();
                ASSERT_TRUE(queue().isIdle());
                // The two repeated calls come on top. A different count would mean that the loop
                // misses a step or runs past the end.
                EXPECT_EQ(faults().callCount() - callsBefore, steps + 2) << "every step is covered";
                // What is left equals the free coins at the start in both cases: price + 1 free
                // and price paid leave 1 + price, and 2 free and price paid leave 2.
                EXPECT_THAT(log, ElementsAre(paid(), fmt::format("left {}", free)));
                EXPECT_THAT(purse(), free > price ? ElementsAre(1, price, 0) : ElementsAre(0, 2, 0));
                EXPECT_EQ(drawsHeld(), ++purchases);
                // The ticket was spent on the draw, so what was counted above is a photo.
                EXPECT_EQ(held("Gacha"), 0);
            }
        }
    }
}

// The steps with enough free coins: the balances, the purchase, the draw. With too few: the balances, the payment,
// the loan, the purchase, the draw; then, if the purchase was refused, the loan taken back and both kinds of coins
// given back.

TEST_P(Spending, ACancelAtAnyStepEndsWithTheItemPaidForOrNothingCharged) {
    struct Case {
        int free, step;
        bool bought;
    };
    int draws = 0;
    // With enough free coins the purchase is step 1, with both kinds it is step 3. A cancel up to
    // and including that step buys nothing, and one after it comes too late to undo the purchase.
    for (const Case& each : {Case{price, 0, false}, Case{price, 1, false}, Case{price, 2, true}, Case{2, 0, false},
                             Case{2, 1, false}, Case{2, 2, false}, Case{2, 3, false}, Case{2, 4, true}}) {
        SCOPED_TRACE(fmt::format("{} free coins, step {}", each.free, each.step));
        setCoins(each.free, price);
        faults().fail(1, ErrorCode::ItemNotFound, each.step);
        buyDraw();
        drain();
        ASSERT_TRUE(queue().hasFailed());
        queue().OnCancel();
        drain();
        EXPECT_TRUE(queue().isIdle());
        draws += each.bought;
        if (each.bought) {
            EXPECT_THAT(log, ElementsAre(paid(), fmt::format("left {}", each.free)));
            // The cancelled draw does not use up its ticket, so each bought case adds one to those
            // held.
            EXPECT_EQ(held("Gacha"), draws) << "the ticket is left for the next draw";
        } else {
            EXPECT_THAT(log, ElementsAre("cancelled"));
            // For 2 free coins and step 3 the payment and the loan had gone through already, so
            // this also covers giving back both.
            EXPECT_THAT(purse(), ElementsAre(each.free, price, 0));
        }
        EXPECT_EQ(drawsHeld(), draws);
        EXPECT_EQ(balance(kWorkingCoins), 0);
    }
}

TEST_P(Spending, WhatIsGivenBackAfterARefusalIsGivenBackAtTheNextStartIfTheGameStopsOrItIsCancelled) {
    // The three steps are the calls that undo a purchase: taking back the loan, then returning the
    // two kinds of coins.
    for (int step = 0; step < 3; ++step) {
        for (const bool stops : {false, true}) {
            SCOPED_TRACE(fmt::format("giving back, step {}, {}", step, stops ? "the game stops" : "cancelled"));
            setCoins(2, price);
            // Step 3 is the purchase itself, refused after the payment and the loan have gone
            // through.
            faults().fail(1, ErrorCode::ItemNotFound, 3);
            buyDraw();
            drain();
            // Set before the cancel, because the cancel starts the giving back and the steps are
            // counted from its first call.
            faults().fail(1, ErrorCode::ItemNotFound, step);
            queue().OnCancel();
            drain();
            ASSERT_TRUE(queue().hasFailed());
            if (!stops) {
                queue().OnCancel();
                drain();
                EXPECT_THAT(log, ElementsAre("cancelled"));
                // Enough calls for the service to forget the answers to those that gave back.
                for (int call = 0; call < 40; ++call) queue().AddUserVirtualCurrency(1, kFreeCoins);
                // Takes away in one call the 40 free coins that were added one by one, so the
                // purse expected below stays the same.
                queue().SubtractVirtualCurrency(0, 40, {});
                drain();
            }
            startAgain();
            EXPECT_THAT(purse(), ElementsAre(2, price, 0));
            EXPECT_EQ(drawsHeld(), 0);
        }
    }
}

TEST_P(Spending, AGameStoppedAtAnyStepEndsThePurchaseAtTheNextStart) {
    int draws = 0;
    // The third number is the step of the purchase itself, which decides whether the next start
    // finishes it or gives the coins back.
    for (const auto& [free, steps, buyStep] : {std::tuple{price + 1, 4, 1}, std::tuple{2, 6, 3}}) {
        for (int step = 0; step < steps; ++step) {
            for (const bool answerLost : {false, true}) {
                SCOPED_TRACE(fmt::format("{} free coins, stopped at step {}, answer lost: {}", free, step, answerLost));
                setCoins(free, price);
                // One fault is enough here, since nothing is retried in this run: the game stops
                // with the failure still open.
                answerLost ? faults().loseAnswers(1, step) : faults().fail(1, ErrorCode::ServiceUnavailable, step);
                buyDraw();
                drain();
                ASSERT_TRUE(queue().hasFailed());
                startAgain();
                // The one call of a purchase with free coins is sent again; one with both kinds stands only if its
                // loan was spent.
                const bool bought = step > buyStep || (step == buyStep && (answerLost || free > price));
                draws += bought;
                const std::array<int, 3> expected = !bought        ? std::array{free, price, 0}
                                                    : free > price ? std::array{1, price, 0}
                                                                   : std::array{0, 2, 0};
                EXPECT_EQ(purse(), expected);
                EXPECT_EQ(drawsHeld(), draws);
                // Another start must find nothing left to do: coins returned or an item granted
                // again would show in the purse.
                startAgain();
                EXPECT_EQ(purse(), expected) << "and nothing is settled twice";
            }
        }
    }
}

// A ticket stands in for an item whose grant the game keeps itself, as the lives of a refill, and for one that is used
// in the run that bought it, as a continue. The steps: the balances, then the purchase (with free coins) or the
// payment, the loan and the purchase (with both kinds); then the grant's consume, a read and the consume itself.
TEST_P(Spending, WhatTheGameKeepsOfAnItemIsMadeOnceAndAnItemNotUsedInItsRunIsGivenBack) {
    // Gives the registration something to refer to. It lives until the end of the test, across the
    // restarts.
    struct Keeper : Referable {
    } keeper;
    int made = 0;
    const auto keep = [&] { keepOnPurchase("Gacha", keeper, [&] { return ++made, 1; }); };
    std::string bought;
    const auto buyTicket = [&](bool untilUsed) {
        // Stays empty when no receipt reaches this run, which the rounds below take to mean that
        // there was nothing to use.
        bought.clear();
        spendCoins({.catalog = "Gacha",
                    .itemId = "Gacha",
                    .onBought = [&](const Receipt& receipt) { bought = receipt.purchase; },
                    .untilUsed = untilUsed});
        drain();
    };
    for (const auto& [free, buyStep] : {std::pair{price + 1, 1}, std::pair{2, 3}}) {
        // The two steps past the purchase belong to the consume: its read and the consume itself.
        // With enough free coins this gives steps 0 to 3, with both kinds 0 to 5.
        for (int step = 0; step <= buyStep + 2; ++step) {
            SCOPED_TRACE(fmt::format("{} free coins, the answer of step {} lost", free, step));
            // A lost answer to the purchase still means that it went through, so that step counts
            // as bought.
            const bool boughtAtLast = step >= buyStep;
            const auto charged = free > price ? ElementsAre(1, price, 0) : ElementsAre(0, 2, 0);

            setCoins(free, price);
            keep();
            made = 0;
            faults().loseAnswers(1, step);
            buyTicket(false);
            // As the game's own keeper, it is there before the login settles.
            restart();
            start();
            keep();
            settleUnfinishedPurchases();
            drain();
            EXPECT_EQ(made, boughtAtLast ? 1 : 0) << "made once";
            EXPECT_EQ(held("Gacha"), 0) << "its use consumed";
            EXPECT_THAT(purse(), boughtAtLast ? charged : ElementsAre(free, price, 0));
            // An empty function replaces the keeper's, so the tickets bought below are left for
            // the run to use.
            keepOnPurchase("Gacha", keeper, {});

            for (const bool used : {false, true}) {
                SCOPED_TRACE(used ? "used" : "not used");
                setCoins(free, price);
                faults().loseAnswers(1, step);
                buyTicket(true);
                if (used && !bought.empty()) purchaseUsed(bought);
                // A lost answer at the purchase step leaves no receipt, so the item is given back
                // even in the round that would have used it.
                const bool kept = used && !bought.empty();
                startAgain();
                EXPECT_EQ(held("Gacha"), kept ? 1 : 0);
                EXPECT_THAT(purse(), kept ? charged : ElementsAre(free, price, 0));
                // Removes the kept ticket, so that the next round's count starts from none.
                if (kept) queue().ConsumeItem("Gacha", 1);
                drain();
            }
        }
    }
}

// As a save file of the game before every purchase named its item holds it: paid for, and stopped before the loan.
TEST_P(Spending, APurchaseWrittenDownWithoutItsItemIsEndedAsBefore) {
    setCoins(2, price);
    // The payment below and the entry written to the save carry the same id, which ties the entry
    // to a call that the service has really seen.
    const std::string pay = CommContoller::newCallId();
    queue().SubtractVirtualCurrency(price - 2, 2, {}, {}, pay);
    drain();
    // The payment has taken 2 free and price - 2 paid coins, which leaves 2 paid. The entry has to
    // match this, as it is written by hand.
    ASSERT_THAT(purse(), ElementsAre(0, 2, 0));
    const nlohmann::json entry = {{"account", UserDate::Instance()->AccountId},
                                  {"price", price},
                                  {"paid", price - 2},
                                  {"free", 2},
                                  {"pay", pay},
                                  {"lend", CommContoller::newCallId()},
                                  {"takeBack", CommContoller::newCallId()},
                                  {"refundPaid", CommContoller::newCallId()},
                                  {"refundFree", CommContoller::newCallId()},
                                  {"lent", false},
                                  {"undoing", false},
                                  {"givenBack", nlohmann::json::array()}};
    // Takes the place of what a stopped game would have written. The entry says that nothing was
    // lent and nothing given back yet, so settling it has to return the whole payment.
    saveFile().write("UnfinishedPurchases", nlohmann::json::array({entry}).dump());
    startAgain();
    EXPECT_THAT(purse(), ElementsAre(2, price, 0));
    EXPECT_EQ(drawsHeld(), 0);
    startAgain();
    EXPECT_THAT(purse(), ElementsAre(2, price, 0)) << "and nothing is given back twice";
}

TEST_P(Spending, APurchaseOutlivesItsSceneAndAFaultInItsWindow) {
    setCoins(1, price);
    scenes().defineScene("Elsewhere", [](Object&) {});
    buyDraw();
    // Loaded before the queue has run, so the answers arrive when the label is gone, and the
    // second entry reads "settled" instead of a balance.
    scenes().load("Elsewhere");
    drain();
    EXPECT_THAT(log, ElementsAre(paid(), "settled"));
    EXPECT_EQ(drawsHeld(), 1);

    setCoins(1, price);
    // The label's scene is gone, so the callback faults when it uses the label. That is reported
    // as one problem, and the purchase is completed all the same: 1 free and price - 1 paid coins
    // leave 1 paid.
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
        // The first text sits one level deeper than the second, so a search level by level would
        // find the wrong one. The first in the order of the tree is wanted.
        first = holder.child("Frame").child("First").add<Text>();
        second = holder.child("Second").add<Text>();
        scene.child("View").add<GameMcoinView>(GameMcoinView::Setup{});
    });
    setCoins(2, 5);
    MCoinFreeController::ClearBounusMCoinFree();
    refreshCoinView();
    drain();
    // One more than the 2 free and 5 paid coins set above, so the text is not just the sum of
    // those two.
    EXPECT_EQ(first->text(), "8");
    EXPECT_EQ(second->text(), "");
}

} // namespace
} // namespace morvex
