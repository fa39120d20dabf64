/*
 * Plays the event stage through the buttons a player would use and checks what the screens and the
 * shared game state show afterwards. The first tests cover entering and leaving the event mode on
 * Home and what Home offers when there is no event. The parameterised test then takes one round
 * per event rule from purchase to ranking, and looks again after the wall clock has moved on a
 * month. Each case supplies its rule, its month and a function that reads the result, so the flow
 * itself is written once.
 */
#include "backend/events/event_data.hpp"
#include "backend/events/event_timer.hpp"
#include "backend/queue/connection.hpp"
#include "bot/field_player.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/play_manager.hpp"
#include "screens/home/carousel.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::HasSubstr;

class EventJourney : public GameTest {
protected:
    static int focusedCharacter() { return CharacterHomeUIController::Instance()->FocusMasterCharacterDto().id; }

    // The wait has to outlast the slide between the two modes. Five frames into it no button
    // reacts, so a tap that followed at once would find nothing to press.
    void switchMode(std::string_view button) {
        tap(button);
        seconds(1.1);
    }
};

TEST_F(EventJourney, TheBannerSlidesTheEventStageOverTheMapAndTheReturnButtonTakesItAway) {
    // Character 2 is what the focus must come back to after the event stage has shown 16. The
    // slider value 0.5 is expected to reach the music as a volume of 0.25.
    launchAt("Home", [] {
        userDto().StageClearMaxID = 25;
        userDto().selectCharacterId = 2;
        UserModel::SetUserConfigDtoByBgm(0.5f);
    });
    shot("event_banner");
    EXPECT_FALSE(canTap("Stage151"));
    // Discards the sounds of the launch, so the check after the slide hears only what the banner
    // set off.
    game().takeSounds();

    tap("EventBanner");
    frames(5);
    EXPECT_THAT(game().buttons(), testing::IsEmpty()) << "nothing reacts during the slide";
    seconds(1);
    EXPECT_THAT(game().takeSounds(), Contains(HasSubstr("eventHome")));
    EXPECT_FLOAT_EQ(SoundSystemManager::music().volume(), 0.25f) << "the music slider's middle";
    EXPECT_EQ(focusedCharacter(), 16);
    EXPECT_FALSE(canTap("Stage11"));
    shot("event_stage");

    scenes().load("Home");
    seconds(1.2);
    EXPECT_TRUE(canTap("Stage151")) << "the mode outlasts the scene";
    // Moves the stage before leaving it, so the return is tried from a dragged position too.
    game().swipe({320, 620}, {320, 900});
    seconds(1);

    switchMode("ReturnButton");
    EXPECT_EQ(focusedCharacter(), 2);
    // Changing the mode must not leave a window counted as open.
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
    EXPECT_TRUE(canTap("EventBanner"));
    EXPECT_FALSE(canTap("Stage151"));
}

TEST_F(EventJourney, WithoutAnEventHomeOpensInTheNormalModeAndOffersNoBanner) {
    launchAt("Home", [] {
        // The mode is switched on beforehand, so the later check proves that opening Home resets
        // it and not merely that it was never set.
        gameState().EventMode = true;
        serviceConnection().faults().answerWith(
            1, R"({"code": 0, "result": {"functionResult": {"Error": "", "Value": "{\"ID\": 99}"}}})");
        // Fetches the event again while the prepared answer with ID 99 is waiting. The current
        // event is expected to end up with ID 0, which here stands for having none.
        EventDataManager::Instance()->GetEventData({});
    });
    scenes().load("Home");
    settle();
    ASSERT_EQ(currentEvent().ID, 0);
    EXPECT_FALSE(gameState().EventMode);
    EXPECT_FALSE(canTap("EventBanner") || canTap("ReturnButton") || canTap("Stage151"));
    EXPECT_TRUE(canTap("Stage1"));
    shot("event_none");

    tap("RankingButton");
    tap("RankingPanel/Panel/LeftButton");
    seconds(1.2);
    EXPECT_TRUE(sees(textOf("Ranking/NoEvent")));
}

// The rule number picks the text expected on the stage panel, and the unit is the suffix expected
// behind the points in the ranking. The measure is a plain function pointer, so its lambda cannot
// capture and has to read the game's shared state when called.
struct RuleCase {
    const char* name;
    int rule;
    month heldIn;
    const char* unit;
    int (*measure)();
};

// GoogleTest builds the test name from this output, so each name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const RuleCase& ruleCase, std::ostream* out) {
    *out << ruleCase.name;
}

class EventRuleJourney : public EventJourney, public testing::WithParamInterface<RuleCase> {
protected:
    // Gives the round a skill to use, because the Skills case needs a SkillBootCount above zero.
    void buyAndSetASkill() {
        for (const char* button :
             {"SkillShopButton", "Skill003", "Skill003", "ShopMcoinPop/YesButton", "ResultPanel/YesButton"}) {
            tap(button);
            settle();
        }
    }

    /// Takes a long break in the pause menu, plays for a minute and then lets the field spill.
    void playAndLose() {
        // The start is taken before the wait and the pause, so both are part of the elapsed time
        // compared at the end.
        const double start = clocks().now();
        seconds(8);
        tap("PauseButton");
        seconds(10);
        tap("CloseButton");
        bot::FieldPlayer(game()).playStage(60);
        for (const auto& block : game().blocks()) {
            // Only normal blocks are held to the event's list of kinds.
            if (block.type != Common::BLOCK_TYPE_NORMAL) continue;
            EXPECT_THAT(currentEvent().EnemyID, Contains(block.kind));
        }
        waitUntil([&] { return game().play()->state == "CONTINUE"; }, "the continue offer", 300);
        // The pause lasted ten seconds but only five are taken off. If 100 seconds have passed on
        // the clock, TimeSave must lie between 93.9 and 96.1.
        EXPECT_NEAR(EventTimeController::Instance()->TimeSave, clocks().now() - start - 5, 1.1);
    }

    // Joins rank, points and unit into one string, such as "1:1200点". A page without an entry for
    // the player gives " :", a blank rank with nothing after the colon.
    std::string myStandingAfter(std::string_view pageButton) {
        tap("RankingButton");
        tap(fmt::format("RankingPanel/Panel/{}", pageButton));
        seconds(1.1);
        settle();
        shot(fmt::format("event_{}_{}", GetParam().name, pageButton));
        const std::string standing = textAt("MyRanking/Rank") + ":" + textAt("Row/Point") + textAt("Row/Notation");
        tap("RankingPanel/Panel/CloseButton");
        return standing;
    }
};

TEST_P(EventRuleJourney, IsEnteredPlayedAndRankedAndAMonthLaterIsThePreviousEvent) {
    const RuleCase& event = GetParam();
    // Has to be set before the launch. The middle of the month leaves room for the later shift: 31
    // days after 15 January is 15 February, and after 15 June it is 16 July.
    options.engine.wallStart = sys_days(2027y / event.heldIn / 15);
    launchAt("Home");
    buyAndSetASkill();
    switchMode("EventBanner");
    tap("Stage151");
    settle();
    EXPECT_TRUE(sees(textOf(fmt::format("Main/Conditions/EventContents{}", event.rule))));
    shot(fmt::format("event_{}_panel", event.name));
    tap("PlayButton");
    waitUntil([&] { return game().scene() == "Main"; }, "the play");

    playAndLose();
    shot(fmt::format("event_{}_lost", event.name));
    tap("GiveUpButton");
    waitUntil([&] { return canTap("HomeButton"); }, "the result");
    // Read on the result screen, before going Home, while the objects of the round still hold its
    // values. Above zero, it also makes the ranking comparison meaningful.
    const int measure = event.measure();
    EXPECT_GT(measure, 0);
    seconds(4);
    shot(fmt::format("event_{}_result", event.name));
    tap("HomeButton");
    waitForScene("Home");
    const std::string standing = fmt::format("1:{}{}", measure, event.unit);
    EXPECT_EQ(myStandingAfter("RightButton"), standing);

    // The shift is passed in seconds, 2,678,400 for 31 days. Going through the title afterwards
    // starts the game anew under the later date, and the same standing must then have moved from
    // the right page to the left.
    game().shiftWallClock(duration<double>(days(31)).count());
    for (const char* button : {"OptionButton", "ToTitleButton", "StartButton"}) tap(button);
    waitForScene("Home");
    EXPECT_EQ(myStandingAfter("LeftButton"), standing);
    EXPECT_EQ(myStandingAfter("RightButton"), " :");
}

// Each rule has a month of its own, but the two do not run in the same order: rule 3 is held in
// February and rule 2 in March.
INSTANTIATE_TEST_SUITE_P(
    , EventRuleJourney,
    testing::Values(RuleCase{"Score", 1, January, "点", [] { return currentPlay().Score; }},
                    RuleCase{"Blocks", 2, March, "個", [] { return currentPlay().TotalBlockClearNumber; }},
                    RuleCase{"Combo", 3, February, "いいね", [] { return currentPlay().MaxCombo; }},
                    RuleCase{"Target", 4, June, "個", [] { return DrawLineModel::Instance()->blockDelete_Num[0]; }},
                    RuleCase{"Skills", 5, April, "回", [] { return currentPlay().SkillBootCount; }},
                    RuleCase{"Time", 6, May, "秒", [] { return EventTimeController::Instance()->TimeSave; }}),
    testing::PrintToStringParamName());

} // namespace
} // namespace morvex
