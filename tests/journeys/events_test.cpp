#include "backend/events/event_data.hpp"
#include "backend/queue/connection.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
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

    void switchMode(std::string_view button) {
        tap(button);
        seconds(1.1);
    }
};

TEST_F(EventJourney, TheBannerSlidesTheEventStageOverTheMapAndTheReturnButtonTakesItAway) {
    launchAt("Home", [] {
        userDto().StageClearMaxID = 25;
        userDto().selectCharacterId = 2;
    });
    shot("event_banner");
    EXPECT_FALSE(canTap("Stage151"));
    game().takeSounds();

    tap("EventBanner");
    frames(5);
    EXPECT_THAT(game().buttons(), testing::IsEmpty()) << "nothing reacts during the slide";
    seconds(1);
    EXPECT_THAT(game().takeSounds(), Contains(HasSubstr("eventHome")));
    EXPECT_EQ(focusedCharacter(), 16);
    EXPECT_FALSE(canTap("Stage11"));
    shot("event_stage");

    scenes().load("Home");
    seconds(1.2);
    EXPECT_TRUE(canTap("Stage151")) << "the mode outlasts the scene";
    game().swipe({320, 620}, {320, 900});
    seconds(1);

    switchMode("ReturnButton");
    EXPECT_EQ(focusedCharacter(), 2);
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
    EXPECT_TRUE(canTap("EventBanner"));
    EXPECT_FALSE(canTap("Stage151"));
}

TEST_F(EventJourney, WithoutAnEventHomeOpensInTheNormalModeAndOffersNoBanner) {
    launchAt("Home", [] {
        gameState().EventMode = true;
        serviceConnection().faults().answerWith(
            1, R"({"code": 0, "result": {"functionResult": {"Error": "", "Value": "{\"ID\": 99}"}}})");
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

} // namespace
} // namespace morvex
