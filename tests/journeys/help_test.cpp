/*
 * Opens the help window from Home and walks through its pages, checking that each can be read to
 * its end and that the count of open windows returns to where it was. Pages nest, since Systems
 * and Notices have pages of their own, so helpers compare the count with its value before opening.
 * Other tests cover the locked bonus page, remembered scroll positions, closing with pages still
 * open and a page that does not exist. The last one compares the printed prices and odds with the
 * answers of the service.
 */
#include "backend/coins/spending.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "screens/help/help_controller.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace morvex {
namespace {

class HelpTest : public GameTest {
protected:
    void openHelp(int highestStage = 1) {
        launchAt("Home", [=] { userDto().StageClearMaxID = highestStage; });
        open("Help");
    }
    // Relies on the naming of the scene: a page X is opened by XButton and closed by
    // X/Panel/CloseButton. The pages inside Systems and Notices need their parent opened first.
    void open(const std::string& page) {
        tap(page + "Button");
        settle();
    }
    void close(const std::string& page) {
        tap(page + "/Panel/CloseButton");
        settle();
    }
    // The result refers to an object in the loaded scene and must not be kept across a launch.
    static ScrollView& textOn(const std::string& page) {
        return *scenes().find("HelpPanel/" + page + "/Panel/TextPanel")->get<ScrollView>();
    }
    void scrollDown() {
        game().swipe({320, 750}, {320, 350});
        seconds(1);
    }

    /// Opens each page, drags it to its end and closes it.
    void read(std::initializer_list<std::string> pages) {
        // Makes the check independent of depth: a page opened from the help window brings the
        // count to 2, one inside Systems to 3.
        const int beneath = gameState().OpenWindowNum();
        for (const std::string& page : pages) {
            SCOPED_TRACE(page);
            open(page);
            EXPECT_EQ(gameState().OpenWindowNum(), beneath + 1);
            shot("help-" + page + "-0");
            ScrollView& text = textOn(page);
            // A page that fits its panel needs no drag at all. The limit stops a page that never
            // reaches its end, and the counter also numbers the pictures, with 0 for the top.
            for (int drag = 1; text.offset() < text.maxOffset(); ++drag) {
                ASSERT_LT(drag, 20);
                scrollDown();
                shot(fmt::format("help-{}-{}", page, drag));
            }
            // A "{0}" on screen would be a placeholder that was never filled in.
            for (const auto& seen : game().texts()) EXPECT_THAT(seen.text, testing::Not(testing::HasSubstr("{0}")));
            close(page);
            EXPECT_EQ(gameState().OpenWindowNum(), beneath);
        }
    }
};

TEST_F(HelpTest, EveryPageOpensScrollsAndCloses) {
    openHelp(151);
    shot("help-all-cleared");
    read({"PlayRule", "Skill", "RankUp", "Credit", "Omake", "Systems", "Notices"});
    open("Systems");
    read({"Mcoin", "Life", "Ranking", "Gacha", "Collection", "Event"});
    close("Systems");
    open("Notices");
    read({"Terms", "Policy", "Rights", "Settlement", "Commercial"});
    close("Notices");
    close("HelpPanel");
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
}

TEST_F(HelpTest, TheBonusPageNeedsTheLastStageAndReplaysTheEnding) {
    openHelp(150);
    shot("help");
    EXPECT_FALSE(canTap("OmakeButton"));

    // Stage 150 leaves the bonus button locked and 151 unlocks it, so the game is launched a
    // second time with the higher value.
    openHelp(151);
    open("Omake");
    tap("EndingButton");
    waitForScene("Ending");
}

TEST_F(HelpTest, TheCreditsReopenAtTheTopAndTheRulesWhereTheyWereLeft) {
    openHelp();
    for (const std::string page : {"Credit", "PlayRule"}) {
        open(page);
        scrollDown();
        close(page);
        open(page);
        // One comparison serves both pages: Credit must be back at offset 0, while PlayRule must
        // be anywhere but there.
        EXPECT_EQ(textOn(page).offset() == 0, page == "Credit");
        close(page);
    }
}

TEST_F(HelpTest, ClosingTakesItsPagesAlongAndLeavesTheNextWindowCounted) {
    openHelp();
    open("Systems");
    open("Life");
    // Closes the whole window with two further pages open and reopens it straight away. A count of
    // 1 afterwards shows that neither page is still counted.
    HelpContoroller::Instance()->OnFadeOut();
    tap("Header/HelpButton");
    seconds(2);
    EXPECT_EQ(gameState().OpenWindowNum(), 1);
    EXPECT_TRUE(canTap("PlayRuleButton"));
}

TEST_F(HelpTest, APageThatTheTableLacksIsAProblemAndTheOthersStillOpen) {
    openHelp();
    constexpr auto kMissing = static_cast<HelpPage>(99);
    // The problem must name the number 99, and the count of 0 at the end shows that the failed
    // attempt left no window behind.
    guarded([] { HelpContoroller::Instance()->open(kMissing); });
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("99")));
    open("Credit");
    close("Credit");
    close("HelpPanel");
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
}

TEST_F(HelpTest, ItsPricesAndOddsAreThoseOfTheService) {
    launchAt("Home");
    const auto priceOf = [this](const std::string& catalog, const std::string& item) {
        int price = 0;
        // The answer arrives through a callback that writes to a local variable, so the settling
        // has to come before the value is read.
        fetchCoinPrice(catalog, item, [&](int answer) { price = answer; });
        settle();
        return fmt::format("{}枚", price);
    };
    for (const std::string item : {"Continue", "Stamina", "Gacha"}) {
        EXPECT_EQ(textOf("Help/Mcoin/" + item + "/Value"), priceOf(item, item));
    }
    EXPECT_EQ(textOf("Help/Mcoin/PhotoFolder/Value"), priceOf("PhotoFolder", "PhotoFolder_12"));
    // The skill line lists three prices, joined in the order of these items.
    EXPECT_EQ(textOf("Help/Mcoin/Skill/Value"),
              priceOf("Skill", "Skill001") + "・" + priceOf("Skill", "Skill006") + "・" + priceOf("Skill", "Skill011"));
    // Uses a fresh launch, where the coins in the header are still the starting amount the text
    // promises.
    EXPECT_THAT(textOf("Help/Mcoin/Lead"), testing::HasSubstr("はじめに" + textAt("Header/Mcoin/Text") + "枚"));

    // Both tables are compared with the same printed odds, so they must agree with each other as
    // well.
    for (const char* table : {"Morvex_SyasinDas_N", "Morvex_SyasinDas_E"}) {
        std::array<int, 5> odds{};
        CommContoller::Instance()->GetGachaOdds(table, [&](const std::array<int, 5>& answer) { odds = answer; });
        settle();
        // The answer is ordered from B to SSR, so index 0 belongs to B and index 4 to SSR.
        for (int index = 0; const std::string rarity : {"B", "N", "R", "SR", "SSR"}) {
            EXPECT_EQ(textOf("Help/Gacha/Odds/" + rarity), fmt::format("{}％", odds[index++]));
        }
    }
}

} // namespace
} // namespace morvex
