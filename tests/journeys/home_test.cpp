/*
 * Drives the Home screen the way a player does, with taps, swipes and passing time, then checks
 * what is shown, saved or heard. A test shapes the save, settings or speakers before the scene
 * starts, usually in the hook given to launchAt. The reach helper sets how far the player has
 * come, and expectArea compares map, name card, saved character and arrows with one area number.
 * An area holds ten stages, so a player at stage 21 has just come to area 3. Where the next look
 * depends on a movement, the helpers wait for it to finish first.
 */
#include "backend/events/event_data.hpp"
#include "bot/field_player.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "foundation/text/text_manager.hpp"
#include "screens/home/areas.hpp"
#include "screens/home/decor.hpp"
#include "support/fake_speakers.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

/// A player who has come as far as that stage and last looked at that character.
void reach(int stage, int character) {
    // One record goes in for each stage from 1 up to the given one, so reach(11, 2) leaves stages
    // 1 to 11 recorded and area 2 as the furthest.
    for (int id = 1; id <= stage; ++id) UserModel::InsertUserStageDto(id);
    userDto().StageClearMaxID = stage;
    userDto().selectCharacterId = character;
    // Saved at once, so that the stored copy agrees with the fields just changed.
    userData().SaveUserDto();
}

class HomeTest : public GameTest {
protected:
    // The quarter second after settling gives the map time that settle alone may not cover, so a
    // check can follow directly.
    void tapAndSettle(std::string_view name) {
        tap(name);
        settle();
        seconds(0.25);
    }

    // The start point is fixed, so tests differ by travel alone. The wait lets a step of the map
    // finish before expectArea looks at it.
    void swipe(Vec2 travel) {
        const Vec2 from{320, 590};
        game().swipe(from, from + travel);
        seconds(1.1);
    }

    // Compares five signs of the current area, so a map and a carousel that drift apart fail here.
    // For area 2 it wants stage 11 tappable, the second rank on the card, character 2 in the save
    // and a way back down. The way up must exist exactly when the player has come further than
    // this area.
    void expectArea(int area) {
        EXPECT_TRUE(canTap(fmt::format("Stage{}", stageIdOf(area, 1)))) << "area " << area;
        // Areas count from 1 and the array from 0.
        EXPECT_EQ(textAt("NameCard/Name"), kJobRanks[area - 1]);
        EXPECT_EQ(userDto().selectCharacterId, area);
        EXPECT_EQ(canTap("BottomArrow"), area > 1);
        EXPECT_EQ(canTap("TopArrow"), area < playerArea());
    }
};

// A drag of positive y leads to the next higher area, one of negative y to the one below.
constexpr Vec2 kForward{0, 120}, kBack{0, -120};

// With a single area open there is no neighbour on either side, so a full swipe in each direction
// must end where it began.
TEST_F(HomeTest, ANewPlayerHasOneStageAndAMapThatStays) {
    launchAt("Home");
    shot("home-new");
    EXPECT_EQ(textAt("PlayerName"), kPlayerName);
    EXPECT_EQ(textAt("Money/Text"), "10000");
    EXPECT_EQ(textAt("Mcoin/Text"), "10");
    EXPECT_FALSE(canTap("Stage2"));
    for (const Vec2 travel : {kForward, kBack}) {
        swipe(travel);
        expectArea(1);
    }
}

TEST_F(HomeTest, AChangeOfLanguageRefreshesEveryLabelThatShowsAKey) {
    launchAt("Home");
    std::vector<Ref<TextData>> labels;
    // A std::function rather than auto, because the lambda calls itself to walk down the children.
    const std::function<void(Object&)> collect = [&](Object& object) {
        if (auto label = object.get<TextData>()) labels.push_back(std::move(label));
        for (const auto& child : object.children()) collect(*child);
    };
    collect(scenes().active());
    // Guards the loops below, which would pass without checking anything if few or no labels were
    // found. It also makes front() valid.
    ASSERT_GT(labels.size(), 100u);
    const auto shown = [](const Ref<TextData>& label) { return label->object().get<Text>()->text(); };
    // Checked before the switch too, so that the labels are known to start out right.
    EXPECT_EQ(shown(labels.front()), textOf(labels.front()->TextId()));

    TextManager::Instance()->setLanguage(Languages::English);
    for (const auto& label : labels) {
        // The expected words come straight from index 1 of the record, the English column, and not
        // through textOf, which the other two checks use.
        EXPECT_EQ(shown(label), masterRecord<TextMasterRecord>(label->TextId()).Language[1]) << label->TextId();
    }
    TextManager::Instance()->setLanguage(Languages::Japanese);
    // Switching back must refresh the same label objects a second time.
    for (const auto& label : labels) EXPECT_EQ(shown(label), textOf(label->TextId()));
}

// Stage 27 lies in area 3, which makes that the last area both map and carousel may reach.
TEST_F(HomeTest, MapAndCarouselStepTogetherAsFarAsThePlayerHasCome) {
    launchAt("Home", [] { reach(27, 1); });
    // Neither of these two drags counts as a step: 30 is too short, and 130 across against 120
    // along is more sideways than forward. The plain 120 that follows is enough.
    swipe({0, 30});
    swipe({130, 120});
    expectArea(1);
    swipe(kForward);
    expectArea(2);
    tapAndSettle("TopArrow");
    expectArea(3);
    shot("home-area-3");
    // Already at the player's last area, so the swipe must leave it alone.
    swipe(kForward);
    expectArea(3);

    // The second tap comes while the first step is under way.
    tap("BottomArrow");
    tapAndSettle("BottomArrow");
    // Two taps have moved one area, from 3 to 2, so the tap made during the step was not queued.
    expectArea(2);
    // The carousel's own arrow must take the map along.
    tapAndSettle("LeftArrow");
    expectArea(1);
}

// Opening and closing the tenth stage of an area shows that it can be reached by touch there.
TEST_F(HomeTest, EveryAreaFitsTheScreen) {
    launchAt("Home", [] { reach(Common::kLastMainStage, 1); });
    // Starts at 2 because entry is at area 1 and each round steps up before it looks.
    for (int area = 2; area <= kAreas; ++area) {
        tapAndSettle("TopArrow");
        expectArea(area);
        tapAndSettle(fmt::format("Stage{}", stageIdOf(area, 10)));
        tapAndSettle("CloseButton");
    }
    shot("home-area-15");
}

TEST_F(HomeTest, AWindowHoldsTheMapStillUntilItHasClosed) {
    launchAt("Home", [] { reach(27, 1); });
    tapAndSettle("RuleButton");
    shot("rules");
    // Made while the rules are open, and not remembered for later either: area 1 is still expected
    // after the window is gone.
    swipe(kForward);
    tapAndSettle("CloseButton");
    // Follows straight on the close tap and still moves nothing. The next swipe is the first to
    // take effect.
    swipe(kForward);
    expectArea(1);
    swipe(kForward);
    expectArea(2);
}

// Covers how entry picks the area from the kept character, the furthest stage and the play just
// finished.
TEST_F(HomeTest, EntryShowsTheKeptCharactersAreaOrTheOneJustOpened) {
    struct Case {
        int reached, character, played;
        bool cleared;
        int area;
    };
    // Clearing stage 20 with stage 21 open moves on from area 2 to 3, but without the flag, or
    // after stage 19, the kept area 2 stays. Replaying stage 10 does not pull a player back from
    // area 3. Character 9 lies beyond stage 12, so area 2 is shown instead. After stage 150 there
    // is no sixteenth area to go to.
    for (const Case entry : {Case{21, 2, 20, true, 3},
                             {21, 2, 20, false, 2},
                             {21, 2, 19, true, 2},
                             {35, 3, 1, false, 3},
                             {35, 3, 10, true, 3},
                             {12, 9, 1, false, 2},
                             {151, 15, 150, true, 15}}) {
        SCOPED_TRACE(fmt::format("character {} after stage {}", entry.character, entry.played));
        launchAt("Home", [entry] {
            reach(entry.reached, entry.character);
            // Stage and flag are what a finished play hands to Home, so they must be set before
            // the scene starts.
            Common::StageID() = entry.played;
            userData().nextStageScrollFlag = entry.cleared;
        });
        expectArea(entry.area);
        // Entry uses the flag up in each case, so that a later entry does not move on again.
        EXPECT_FALSE(userData().nextStageScrollFlag);
    }
}

TEST_F(HomeTest, ThePanelTellsTheStageAndLeadsIntoItWithTheCharacterInFocus) {
    launchAt("Home", [] { reach(11, 2); });
    tapAndSettle("Stage11");
    shot("stage-panel");
    const auto& texts = masterRecord<SelectTextMasterRecord>(11);
    for (const std::string& line :
         {texts.stageName, texts.clearConditions, texts.scoreStandard, texts.scoreStandard2}) {
        EXPECT_TRUE(sees(line)) << line;
    }
    // Index 1 of the bonus record supplies the score in the sentence, so the panel must be filled
    // from the record of this very stage.
    EXPECT_EQ(textAt("Coins/Bonus"),
              fmt::format("・{}点以上獲得でMコイン追加で1枚獲得", masterRecord<clear_bonusRecord>(11).rankBonus[1]));
    tap("PlayButton");
    waitForScene("Main");
    // The stage number, its bonus record and the character have to arrive in the play together.
    EXPECT_EQ(game().play()->stage, 11);
    EXPECT_EQ(MasterClearBonus::record().id, 11);
    EXPECT_EQ(gameState().SelectCharacterId, 2);
}

TEST_F(HomeTest, AClearedStageOpensTheNextOne) {
    launchAt("Home");
    tapAndSettle("Stage1");
    tap("PlayButton");
    waitForScene("Main");
    // A real play is needed here, since the test is about progress made by clearing. Without a
    // finished play the button pressed next might not be there, hence the assertion.
    ASSERT_TRUE(bot::FieldPlayer(game(), bot::habitsFor(1)).playStage());
    ASSERT_TRUE(game().press("HomeButton", 300));
    waitForScene("Home");
    shot("home-after-clear");
    EXPECT_TRUE(canTap("Stage2"));
    // One clear opens one stage and no more.
    EXPECT_FALSE(canTap("Stage3"));
}

// The event lends its own character for the play, while the player's choice, 2, is kept aside.
TEST_F(HomeTest, InEventModeThePanelTellsTheEventInPlaceOfTheCoins) {
    launchAt("Home", [] { reach(11, 2); });
    tap("EventBanner");
    tapAndSettle("Stage151");
    shot("stage-panel-event");
    // The rule number of the current event completes the text key.
    EXPECT_TRUE(sees(textOf(fmt::format("Main/Conditions/EventContents{}", currentEvent().GameRule))));
    EXPECT_EQ(textAt("EventPopup/Description"), textOf(currentEvent().News_Body_TextID));
    EXPECT_FALSE(sees("Mコイン"));
    tap("PlayButton");
    waitForScene("Main");
    EXPECT_EQ(gameState().SelectCharacterId, Common::kEventCharacter);
    EXPECT_EQ(gameState().CharacterID_Keep, 2);
}

TEST_F(HomeTest, EveryOpenerLeadsToAWindowOrASceneAndBack) {
    launchAt("Home");
    for (const char* opener :
         {"NoticeButton", "RuleButton", "HelpButton", "OptionButton", "SetSkillButton", "SkillShopButton", "ShopButton",
          "GachaButton", "CollectionButton", "CharacterGachaButton", "RankingButton", "MissionButton"}) {
        SCOPED_TRACE(opener);
        tapAndSettle(opener);
        // Read after settling, because it decides both the expected window count and the way back.
        const bool left = game().scene() != "Home";
        EXPECT_EQ(gameState().OpenWindowNum(), left ? 0 : 1);
        // A window has its own close button; of the scenes, the shop goes back by BackButton and
        // the others by HomeButton.
        tapAndSettle(!left ? "CloseButton" : game().scene() == "Shop" ? "BackButton" : "HomeButton");
        waitForScene("Home");
        // A window that closed without being counted down would show up here, before the next
        // opener.
        EXPECT_EQ(gameState().OpenWindowNum(), 0);
    }
}

// The player has come to stage 5 but picked no skill, so PlayButton must open the notice and stay
// on Home.
TEST_F(HomeTest, AStageThatNeedsASkillSaysSo) {
    launchAt("Home", [] { reach(5, 1); });
    tapAndSettle("Stage5");
    tapAndSettle("PlayButton");
    shot("skill-attention");
    EXPECT_TRUE(sees("スキルが必要です"));
    EXPECT_EQ(game().scene(), "Home");
    // Named with its panel, because the stage panel behind it has a CloseButton as well, which the
    // next tap uses.
    tapAndSettle("AttentionSkillPanel/CloseButton");
    tapAndSettle("CloseButton");
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
}

TEST_F(HomeTest, ACharacterNotOwnedIsAShadowAndCannotPlay) {
    launchAt("Home", [] {
        reach(11, 2);
        // Leaves character 1 alone in the list while 2 is in focus, so area 2 is open but its
        // character is not owned.
        userDto().CharacterList = {{1}};
    });
    EXPECT_EQ(textAt("NameCard/Name"), "???????");
    tapAndSettle("Stage11");
    EXPECT_FALSE(canTap("PlayButton"));
    tapAndSettle("CloseButton");
    // Back in area 1, where the character is owned, play is allowed again.
    tapAndSettle("BottomArrow");
    tapAndSettle("Stage1");
    EXPECT_TRUE(canTap("PlayButton"));
}

// A tap at this point sets the slider to half, as the tests below rely on.
Vec2 sliderPoint(std::string_view row) {
    return Driver::fromScreen(scenes().find(fmt::format("Volumes/{}/Slider", row))->worldPosition());
}

TEST_F(HomeTest, TheVolumesFollowTheSlidersAndOutlastARestart) {
    launchAt("Home");
    EXPECT_THAT(game().takeSounds(), Not(Contains(EndsWith("SeChain"))));
    tapAndSettle("OptionButton");
    game().tap(sliderPoint("Music"));
    // Moving the music slider plays no effect sample.
    EXPECT_THAT(game().takeSounds(), Not(Contains(EndsWith("SeChain"))));
    // From the middle 300 to the left, which is far enough to end at zero.
    game().swipe(sliderPoint("Voices"), sliderPoint("Voices") - Vec2{300, 0});
    EXPECT_THAT(game().takeSounds(), ElementsAre("Sounds/Voice/25"));
    shot("options");

    launchAt("Home");
    // Read after a restart, so the values come from storage. Effects were not touched and stay at
    // 1.
    EXPECT_FLOAT_EQ(userConfig().bgmVolume, 0.5f);
    EXPECT_FLOAT_EQ(userConfig().seVolume, 1);
    EXPECT_FLOAT_EQ(userConfig().voiceVolume, 0);
    // Half the slider of a channel that tops out at half volume: 0.5 times 0.5.
    EXPECT_FLOAT_EQ(SoundSystemManager::music().volume(), 0.25f);
}

// A slider at its top gives music and effects half the full volume, and voices all of it.
TEST_F(HomeTest, EveryTuneEffectAndVoiceStartsAtItsSlidersVolume) {
    // Created in the launch hook, in time to hear the tune that Home starts with.
    std::optional<FakeSpeakers> speakers;
    const auto volumesOf = [&](std::string_view name) {
        std::vector<float> volumes;
        for (const Mix& mix : speakers->mixesOf(name)) volumes.push_back(mix.volume);
        return volumes;
    };
    launchAt("Home", [&] { speakers.emplace(); });
    EXPECT_THAT(volumesOf("home"), ElementsAre(0.5f));
    tapAndSettle("OptionButton");
    EXPECT_THAT(volumesOf("OpenWindow"), ElementsAre(0.5f));

    // Each to its middle.
    for (const char* row : {"Music", "Effects", "Voices"}) game().tap(sliderPoint(row));
    // Still a single entry, so the running tune changed its volume and was not started again.
    EXPECT_THAT(volumesOf("home"), ElementsAre(0.25f));
    EXPECT_THAT(volumesOf("SeChain"), ElementsAre(0.25f));
    EXPECT_THAT(volumesOf("25"), ElementsAre(0.5f));
    tapAndSettle("OptionPanel/CloseButton");
    EXPECT_THAT(volumesOf("CloseWindow"), ElementsAre(0.25f));

    tapAndSettle("Stage1");
    tap("PlayButton");
    waitForScene("Main");
    // Waiting comes first because Each accepts an empty list, and the check below would then prove
    // nothing.
    waitUntil([&] { return !speakers->mixesOf("StartBusiness").empty(); }, "the call to start");
    EXPECT_THAT(volumesOf("play1"), ElementsAre(0.25f));
    EXPECT_THAT(volumesOf("StartBusiness"), Each(0.25f));
}

TEST_F(HomeTest, TheOptionsLeadToTheCreditsTheStoryAndTheTitle) {
    launchAt("Home");
    tapAndSettle("OptionButton");
    // Without the developer setting the button must not be offered.
    EXPECT_FALSE(canTap("DeveloperButton"));
    tapAndSettle("CreditButton");
    shot("credits");
    tapAndSettle("CreditPanel/CloseButton");

    tap("OpeningButton");
    waitForScene("Opening");
    tap("SkipButton");
    waitForScene("Home");
    tap("OptionButton");
    tapAndSettle("ToTitleButton");
    waitForScene("Title_v3");

    // The title scene was left standing, so the way to the ending begins at a new launch.
    launchAt("Home");
    tapAndSettle("OptionButton");
    tap("EndingButton");
    waitForScene("Ending");
}

TEST_F(HomeTest, TheDevelopersFillsOpenEveryStage) {
    // Written before the launch, so that it is there when the game starts.
    writeSettings(R"({"developer": true})");
    launchAt("Home");
    for (const char* button : {"OptionButton", "DeveloperButton", "FuelButton"}) tapAndSettle(button);
    // A new player has 10000, so one fill adds 10000.
    EXPECT_EQ(textAt("Money/Text"), "20000");
    tapAndSettle("AllFuelButton");
    EXPECT_TRUE(canTap("Stage10"));
    EXPECT_EQ(playerArea(), kAreas);

    for (const char* button : {"OptionButton", "DeveloperButton", "DirectStartButton"}) tapAndSettle(button);
    waitForScene("Main");
    // The tap needs a running play, not merely the loaded scene.
    tap("PauseButton");
}

TEST_F(HomeTest, ATouchOnOneDriftingStressBurstsThemAll) {
    const auto stresses = [] { return scenes().findAllWithTag(HomeCharacterController::kTag); };
    launchAt("Home");
    seconds(4);
    EXPECT_TRUE(stresses().empty());
    // The stresses appear with time: none after 4 seconds, two or three after 24.
    seconds(20);
    ASSERT_THAT(stresses().size(), testing::AnyOf(2, 3));
    game().tap({320, 590});
    // A touch on the open map bursts none, and back() below needs at least one.
    ASSERT_FALSE(stresses().empty());

    // World units are scaled by 100 before the conversion, unlike in sliderPoint.
    game().tap(Driver::fromScreen(stresses().back()->worldPosition() * 100));
    EXPECT_TRUE(stresses().empty());
    frames(10);
    shot("burst");
}

} // namespace
} // namespace morvex
