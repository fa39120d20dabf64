/*
 * These journeys buy, choose, use up and are refused skills, both in the shop window over the home
 * screen and in the shop scene. What the screen shows is compared with the inventory asked from
 * the service, so a label that is right by accident is not enough. Coins, the stages cleared and
 * injected faults are set up first, because they decide which rows are open and which request goes
 * wrong.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "bot/field_player.hpp"
#include "foundation/common.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves as the shop slot, as the skill's number and as the count of steps to the right from
// having no skill.
constexpr int kBomb = 3;
constexpr int kNewAccountCoins = 10;

class SkillsJourney : public GameTest {
protected:
    void launchInArea(int area, const std::string& scene = "Home", int extraCoins = 0) {
        launchAt(scene, [=] {
            // The first stage of the area: area 1 gives 1, area 2 gives 11 and area 12 gives 111.
            userDto().StageClearMaxID = area * 10 - 9;
            if (extraCoins > 0) CommContoller::Instance()->AddUserVirtualCurrency(extraCoins, kPaidCoins);
        });
    }

    void press(std::string_view name) {
        tap(name);
        settle();
    }

    void swipeBy(Vec2 travel, Vec2 from = {320, 400}) {
        game().swipe(from, from + travel);
        seconds(0.5);
    }

    /// In the open skill shop, as far as the result.
    void buy(int slot) {
        // The first press selects the row and the second one brings up the question, so the row
        // must not be selected beforehand.
        press(skillItemId(slot));
        press(skillItemId(slot));
        press("ShopMcoinPop/YesButton");
    }

    /// What the service holds, as "Skill003 x2".
    std::vector<std::string> inventory() {
        std::vector<std::string> held;
        // The answer arrives through the callback, which writes into the local list, so settle()
        // has to come before the list is read. Sorting makes the result independent of the
        // service's order.
        CommContoller::Instance()->GetUserInventory([&](const Inventory& items) {
            for (const InventoryItem& item : items)
                held.push_back(fmt::format("{} x{}", item.itemId, item.remainingUses));
        });
        settle();
        std::ranges::sort(held);
        return held;
    }
};

TEST_F(SkillsJourney, ASkillIsBoughtChosenFiredAndUsedUp) {
    constexpr int kSkillStage = 5;
    launchAt("Home", [] { UserModel::InsertUserStageDto(kSkillStage); });
    // Pressing play with no skill chosen brings up the attention panel instead of the stage; the
    // caller has to close it.
    const auto isTurnedAway = [&] {
        press("PlayButton");
        return canTap("AttentionSkillPanel/CloseButton");
    };
    press("Stage5");
    ASSERT_TRUE(isTurnedAway());
    press("AttentionSkillPanel/CloseButton");

    press("ChangeSkillButton");
    press("BuyButton");
    for (int items = 0; items < 2; ++items) {
        buy(kBomb);
        press("ResultPanel/CloseButton");
    }
    press("SkillShopPanel/CloseButton");
    // Three steps from no skill reach the bomb, and the count there shows both purchases.
    for (int steps = 0; steps < kBomb; ++steps) press("RightArrow");
    EXPECT_EQ(textAt("SkillPanel/Count/Text"), "2");
    press("SkillPanel/BackButton");
    shot("skill_stage_panel");

    tap("PlayButton");
    waitForScene("Main");
    ASSERT_TRUE(bot::FieldPlayer(game(), bot::habitsFor(kSkillStage)).playStage());
    tap("HomeButton");
    waitForScene("Home");
    EXPECT_GE(userDto().totalBombSkillCount, 2);
    // Two were bought and the finished play took one.
    EXPECT_EQ(textAt("SetSkillButton/Count"), "×1");
    shot("skill_home");

    // A play that is left costs the item too, and with the last one the choice is gone.
    press("Stage5");
    tap("PlayButton");
    waitForScene("Main");
    waitUntil([&] { return game().play()->state == "GAME"; }, "the play to begin");
    tap("PauseButton");
    tap("HomeButton");
    waitForScene("Home");
    EXPECT_THAT(inventory(), IsEmpty());
    EXPECT_EQ(textAt("SetSkillButton/Name"), "スキルなし");
    press("Stage5");
    EXPECT_TRUE(isTurnedAway());
}

TEST_F(SkillsJourney, APlayThatAKillCutsOffOnItsResultStillUsesItsSkillUpOnce) {
    launchAt("Home", [] {
        for (int copies = 0; copies < 3; ++copies)
            CommContoller::Instance()->BuyItem("Skill", skillItemId(kBomb), 1, kFreeCoins, {});
    });
    ASSERT_THAT(inventory(), ElementsAre("Skill003 x3"));
    launchStage(1, kBomb);
    ASSERT_TRUE(bot::FieldPlayer(game(), bot::habitsFor(1)).playStage());
    // The home button shows that the result is on the screen, and the crash comes before it is
    // pressed, so the play is never left in the usual way.
    waitUntil([&] { return canTap("HomeButton"); }, "the result");
    crash();
    launchAt("Home");
    EXPECT_THAT(inventory(), ElementsAre("Skill003 x2"));
    // The second launch would take another copy if the interrupted play were settled again at each
    // start.
    launchAt("Home");
    EXPECT_THAT(inventory(), ElementsAre("Skill003 x2")) << "used up once";
}

TEST_F(SkillsJourney, TheShopSelectsAsksAndBuysOnlyTheConfirmedRow) {
    launchInArea(1);
    press("SkillShopButton");
    EXPECT_TRUE(sees(textOf("Shop/Item0/Description")));
    // In the first area the rows fit on one page, so there is nothing to turn to.
    EXPECT_FALSE(canTap("RightArrow"));
    shot("skill_shop");
    buy(1);
    shot("skill_shop_bought");
    press("ResultPanel/CloseButton");

    // The bought row is selected again and one more is turned down before the third is confirmed.
    press("Skill001");
    press("Skill002");
    EXPECT_EQ(textAt("Details/Name"), "最新機種導入");
    shot("skill_shop_selected");
    press("Skill002");
    shot("skill_shop_question");
    press("ShopMcoinPop/CloseButton");
    buy(kBomb);
    // Ten coins less two purchases at one coin each, shown alike in the shop and on the home
    // screen behind it.
    EXPECT_EQ(textAt("Balance/Text"), "8");
    EXPECT_EQ(textAt("Mcoin/Text"), "8");
    // Saying yes to the result puts the bought skill on and closes every window, as the checks
    // below show.
    press("ResultPanel/YesButton");

    EXPECT_THAT(inventory(), ElementsAre("Skill001 x1", "Skill003 x1"));
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
    EXPECT_EQ(gameState().SelectCharacterSkillId, Common::SKILL_ID_BOMB);
    EXPECT_EQ(textAt("SetSkillButton/Count"), "×1");
}

TEST_F(SkillsJourney, TooFewCoinsBuyNothingAndLeaveAWayOut) {
    launchInArea(1);
    // Takes the whole starting balance before the shop is opened, so even the cheapest row is out
    // of reach.
    CommContoller::Instance()->SubtractVirtualCurrency(0, kNewAccountCoins, {});
    press("SkillShopButton");
    buy(1);
    EXPECT_TRUE(sees(textOf("Shop/Pop/Not_Coin")));
    EXPECT_FALSE(canTap("ResultPanel/YesButton"));
    shot("skill_shop_refused");
    press("ResultPanel/CloseButton");
    press("SkillShopPanel/CloseButton");
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(SkillsJourney, ARefusedPurchaseThatThePlayerCancelsSaysSoAndCostsNothing) {
    launchInArea(1);
    press("SkillShopButton");
    press(skillItemId(1));
    press(skillItemId(1));
    // Set just before the confirmation, so requests made while opening the shop don't count. One
    // request passes and the next is refused for its price.
    serviceConnection().faults().fail(1, ErrorCode::WrongPrice, /*skip=*/1);
    press("ShopMcoinPop/YesButton");
    press("CancelButton");
    EXPECT_TRUE(sees(textOf("Purchase/Pop/Cancelled")));
    // The player has coins enough, so the message must speak of a cancelled purchase and not of
    // missing coins.
    EXPECT_FALSE(sees(textOf("Shop/Pop/Not_Coin")));
    shot("skill_shop_cancelled");
    press("ResultPanel/CloseButton");
    EXPECT_EQ(textAt("Mcoin/Text"), std::to_string(kNewAccountCoins));
    press("SkillShopPanel/CloseButton");
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(SkillsJourney, AShopWithNothingForSaleSaysSoWithItsCode) {
    launchInArea(1);
    std::string catalog;
    // A price of zero and a negative one: neither row may be offered, which leaves the catalogue
    // as good as empty.
    for (const auto& [id, price] : {std::pair{"Skill001", 0}, {"Skill002", -3}}) {
        catalog += fmt::format(R"({}{{"itemId": "{}", "catalogVersion": "Skill", "displayName": "{}", "description": "",
                               "prices": {{"WM": {}, "MF": {}}}}})",
                               catalog.empty() ? "" : ", ", id, id, price, price);
    }
    // The shop asks for its catalogue when it opens, so the answer has to be waiting before the
    // button is pressed.
    serviceConnection().faults().answerWith(1, R"({"code": 0, "result": {"catalog": [)" + catalog + "]}}");
    press("SkillShopButton");
    EXPECT_TRUE(sees(textOf("Shop/Pop/NothingForSale", "ItemNotFound")));
    EXPECT_FALSE(canTap(skillItemId(1)));
    shot("skill_shop_nothing_for_sale");
    press("ResultPanel/CloseButton");
    press("SkillShopPanel/CloseButton");
    EXPECT_EQ(textAt("Mcoin/Text"), std::to_string(kNewAccountCoins));
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(SkillsJourney, TheStripEndsAtTheLastSkillOfThePlayersArea) {
    // The last open skill is two beyond the area, as in 8 and 10, but stops at 15 for the last
    // area.
    for (const auto& [area, lastSkill] : {std::pair{1, 3}, {2, 4}, {8, 10}, {15, 15}}) {
        SCOPED_TRACE(area);
        launchInArea(area);
        press("SetSkillButton");
        press("SkillPanel/BuyButton");
        // More swipes than there are pages, so the strip is pushed against its end.
        for (int swipes = 0; swipes < 14; ++swipes) swipeBy({-60, 0});
        EXPECT_TRUE(canTap(skillItemId(lastSkill)));
        EXPECT_FALSE(canTap(skillItemId(lastSkill + 1)));
        EXPECT_FALSE(canTap("RightArrow"));
        // Area 1 has a single page, so there is no way back either.
        EXPECT_EQ(canTap("LeftArrow"), area > 1);
        EXPECT_EQ(textAt("Details/Name"), "") << "a swipe selected a row";
        EXPECT_EQ(gameState().SkillNo, kNoSkill) << "a swipe reached the window below";
    }
    // Goes on from the last round of the loop, with area 15's shop still at its end.
    press("LeftArrow");
    shot("skill_shop_paged");
    EXPECT_FALSE(canTap("Skill015"));
    EXPECT_TRUE(canTap("RightArrow"));
}

TEST_F(SkillsJourney, TheCarouselWrapsAndKeepsNeitherALockedSkillNorOneNotHeld) {
    launchInArea(1);
    // A swipe on the home screen, before the panel is open, must not turn the carousel.
    swipeBy({-100, 0});
    press("SetSkillButton");
    // Neither swipe may turn it: the first is just too short, since 31 is enough below, and the
    // second goes further down than sideways.
    swipeBy({-30, 0});
    swipeBy({-50, 60});
    EXPECT_EQ(gameState().SkillNo, kNoSkill);
    shot("skill_none");

    swipeBy({-31, 0});
    EXPECT_EQ(gameState().SelectSkillIdName, "Skill001");
    shot("skill_first");
    // From skill 1 three steps lead to skill 4, which is locked in area 1, so no usable skill is
    // selected there.
    for (int steps = 0; steps < 3; ++steps) press("RightArrow");
    shot("skill_locked");
    EXPECT_EQ(gameState().SelectCharacterSkillId, Common::SKILL_ID_NOT_SKILL);
    EXPECT_TRUE(sees(textOf("Skill/Skill/Non")));

    swipeBy({100, 0});
    // The bomb is open but not held: it can be looked at, yet leaving the panel drops the choice
    // back to none.
    EXPECT_EQ(gameState().SkillNo, kBomb);
    press("SkillPanel/BackButton");
    EXPECT_EQ(gameState().SkillNo, kNoSkill);
    EXPECT_EQ(gameState().SelectSkillIdName, "Skill016");

    press("SetSkillButton");
    press("RightArrow");
    // Having no skill is the entry named Skill016, so one step to the right wraps round to the
    // first.
    EXPECT_EQ(gameState().SkillNo, 1);
}

TEST_F(SkillsJourney, EachRowOfTheShopSceneSellsItsOwnItemUnlessItIsLocked) {
    const auto scrollTo = [&](int slot) {
        // A row's description reads as empty until the row is in view. Each drag pulls the list up
        // by 200 and rests half a second before the finger lifts; ten drags are the limit.
        for (int drags = 0; drags < 10 && textAt(skillItemId(slot) + "/Description").empty(); ++drags) {
            game().down({320, 700});
            game().move({320, 600});
            game().move({320, 500});
            seconds(0.5);
            game().up();
        }
    };
    // Free coins run out on the way, so paid ones are spent too.
    launchInArea(12, "Home", 20);
    press("Menu/ShopButton");
    waitForScene("Shop");
    shot("shop");
    std::vector<std::string> bought;
    int coins = kNewAccountCoins + 20;
    // Area 12 opens the slots up to 14, so slot 15 stays locked for the check at the end.
    for (int slot = 1; slot <= 14; ++slot) {
        scrollTo(slot);
        // The price is read off the row before it is pressed, so the expected balance follows the
        // catalogue instead of fixed numbers.
        coins -= std::stoi(textAt(skillItemId(slot) + "/Price/Text"));
        press(skillItemId(slot));
        press("YesButton");
        EXPECT_EQ(textAt("Balance/Text"), std::to_string(coins));
        press("ResultPanel/CloseButton");
        bought.push_back(skillItemId(slot) + " x1");
    }
    scrollTo(15);
    shot("shop_end");
    EXPECT_EQ(textAt("Skill015/Description"), "エリア13で解放");
    EXPECT_FALSE(canTap("Skill015"));
    // Slot numbers are padded with zeros, so the sorted inventory has the same order as the
    // purchases.
    EXPECT_EQ(inventory(), bought);

    tap("BackButton");
    waitForScene("Home");
    // Of the 30 coins the fourteen purchases take 27.
    EXPECT_EQ(textAt("Mcoin/Text"), "3");
}

} // namespace
} // namespace morvex
