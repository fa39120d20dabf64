/*
 * Plays the way from the logos and the title to Home by taps and typed names, as a player would,
 * and checks what is seen, heard and saved. The fixture opens the title and works the name panel;
 * a test then relaunches on the same profile to see what was kept, or swaps profile, settings or
 * service first to meet another case. Options and settings are read at launch, so they have to be
 * set before it. Faults are set on the running connection instead, just before the tap that sends
 * the request.
 */
#include "backend/queue/backend_manager.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "engine/audio/audio.hpp"
#include "engine/files/settings.hpp"
#include "engine/net/network.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/splash_screen.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "support/game_test.hpp"
#include "support/server_process.hpp"

#include <fstream>

namespace morvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Vec2 kAnywhere{320, 200};

class TitleJourney : public GameTest {
protected:
    void launchTitle() {
        launch([] { scenes().load("Title_v3"); });
        waitForScene("Title_v3");
    }

    // Needs the name panel open. The field is emptied first, so that a second try does not start
    // from the text that was refused.
    void sendName(const std::string& name) {
        tap("NameField");
        scenes().find("NameField")->get<InputField>()->setText("");
        game().type(name);
        tap("NameOkButton");
        settle();
    }

    // For names that must be accepted. The pop-up is closed at the end, which leaves the title's
    // own buttons free for the next tap.
    void enrol(const std::string& name) {
        sendName(name);
        EXPECT_TRUE(sees("登録完了"));
        tap("NamePopPanel/CloseButton");
    }

    static float opacityOf(std::string_view name) { return scenes().find(name)->tint.a; }
    static bool isLeaving() { return FadeController::Instance()->isChanging(); }
};

TEST_F(TitleJourney, ANewPlayerGoesFromTheLogosThroughTheNameEntryHomeAndIsKnownNextTime) {
    launch();
    seconds(1.2);
    EXPECT_EQ(opacityOf("ServiceLogo"), 1);
    game().tap(kAnywhere); // During the hold this does nothing.
    EXPECT_EQ(opacityOf("ServiceLogo"), 1);
    waitUntil([] { return VoiceManager::Instance()->IsVoicePlaying(); }, "the greeting");
    const double greeted = clocks().realNow();
    EXPECT_NEAR(greeted, 3.5, 0.1);
    shot("title_0_maker");
    waitUntil(isLeaving, "the way to the title");
    // The logo stays until the greeting is over, but for at least 1.5 seconds: a clip of 1 second
    // gives 1.5, a clip of 2.4 seconds gives 2.4.
    EXPECT_NEAR(clocks().realNow() - greeted, std::max(1.5f, VoiceManager::Instance()->source().clip().length), 0.1);

    waitForScene("Title_v3");
    EXPECT_THAT(game().takeSounds(), Contains("Sounds/M1_RecRough190305"));
    EXPECT_EQ(textAt("UserIdText"), "");
    tap("StartButton");
    settle();
    shot("title_1_name");
    // A name that looks like a markup tag. It has to come out letter for letter at Home, and again
    // after the relaunch.
    sendName("<sprite>");
    shot("title_2_registered");
    tap("CloseButton");
    EXPECT_EQ(textAt("UserIdText"), UserDate::Instance()->AccountId);
    seconds(3);
    shot("title_3_named");
    tap("StartButton");
    waitForScene("Home");
    EXPECT_EQ(textAt("PlayerName"), "<sprite>");
    UserModel::UpdateGameMoney(234);

    launch();
    // This time the taps come early. The first, at 0.3 seconds, ends the first logo before its
    // hold; the second ends the company logo while it is still fading in or just shown, and the
    // way to the title begins at once.
    seconds(0.3);
    game().tap(kAnywhere);
    seconds(0.3);
    EXPECT_EQ(opacityOf("ServiceLogo"), 0);
    EXPECT_GT(opacityOf("PlayCompanyLogo"), 0.5f);
    game().tap(kAnywhere);
    EXPECT_TRUE(isLeaving());
    // The logos were left before the greeting was due, so nothing may have sounded.
    EXPECT_THAT(game().takeSounds(), IsEmpty());
    tap("StartButton");
    waitForScene("Home");
    EXPECT_EQ(textAt("PlayerName"), "<sprite>");
    // The 234 added before the relaunch, on top of 10,000.
    EXPECT_EQ(userDto().gameMoney, 10234);
}

TEST_F(TitleJourney, ABadOrTakenNameGetsItsTextAndAnotherTry) {
    TempFolder otherDevice;
    // Both devices have to meet in one database, or the name could not be taken. It lies in the
    // first device's folder and stays there when the profile changes.
    options.service = (profile.path() / "shared.db").string();
    launchTitle();
    tap("StartButton");
    enrol("さとう");
    quit();

    // An empty profile makes this a new device without an account, so the title asks for a name
    // again.
    options.engine.profile = otherDevice.path();
    launchTitle();
    tap("StartButton");
    // Closing the panel without a name is no way round it: the next tap on the start button has to
    // open it again.
    tap("NamePanel/CloseButton");
    tap("StartButton");
    // The last one is two characters, the second with its variation selector.
    for (const char* name : {"", "ゆい", "あいうえおかきくけこさ", "ゆ\u2764\ufe0f"}) {
        // Nothing, two characters and eleven are refused, while three and ten are accepted
        // elsewhere in this test. The heart with its selector is three code points but counts as
        // two characters.
        sendName(name);
        EXPECT_TRUE(sees(textOf("Nickname/Pop/Failure"))) << name;
        shot("title_4_bad_name");
        tap("NamePopPanelError/CloseButton");
    }
    sendName("　さとう "); // the entry sends no spaces at the ends
    EXPECT_TRUE(sees(textOf("Nickname/Pop/Failure_same")));
    shot("title_5_taken_name");
    tap("CancelButton");
    // Ten characters and a space. It passes only if the space is dropped before the length is
    // judged.
    enrol("あいうえおかきくけこ ");
    EXPECT_EQ(UserDate::Instance()->UserName, "あいうえおかきくけこ");
    quit();
}

TEST_F(TitleJourney, AnArgumentThatTheServiceRefusesIsABadNameOnlyInTheNameEntry) {
    launchTitle();
    tap("StartButton");
    // Just one request fails, so the same name goes through on the next try.
    serviceConnection().faults().fail(1, ErrorCode::InvalidParams);
    sendName("さとう");
    EXPECT_TRUE(sees(textOf("Nickname/Pop/Failure")));
    tap("CancelButton");
    enrol("さとう");

    serviceConnection().faults().fail(1, ErrorCode::InvalidParams);
    tap("StartButton");
    waitUntil([] { return CommContoller::Instance()->hasFailed(); }, "the error panel");
    EXPECT_TRUE(sees(textOf("Request/Error/InvalidParams")));
    // The same error code, now met on the way Home, belongs to the general error panel and must
    // not be blamed on the name.
    EXPECT_FALSE(sees(textOf("Nickname/Pop/Failure")));
    seconds(1);
    shot("request_invalid_params");
    tap("RetryButton");
    waitForScene("Home");
}

TEST_F(TitleJourney, AServerBusyWithPasswordsSaysSoRatherThanItsCodeName) {
    launchTitle();
    tap("StartButton");
    enrol("さとう");
    // Set after the name is registered, so that the fault hits the request behind the start
    // button.
    serviceConnection().faults().fail(1, ErrorCode::TooManyRequests);
    tap("StartButton");
    waitUntil([] { return CommContoller::Instance()->hasFailed(); }, "the error panel");
    EXPECT_TRUE(sees(textOf("Request/Error/TooManyRequests")));
    EXPECT_FALSE(sees("TooManyRequests"));
    seconds(1);
    shot("request_too_many");
    tap("RetryButton");
    waitForScene("Home");
}

TEST_F(TitleJourney, TheComicLeadsHomeButNotBeforeThePlayerHasAName) {
    launchTitle();
    tap("OpeningButton");
    EXPECT_TRUE(canTap("NameField"));

    // An account that was left without a name is asked again.
    launchTitle();
    tap("OpeningButton");
    // Registering leaves the player on the title, so the comic needs a second tap on its button.
    enrol("しんじん");
    tap("OpeningButton");
    game().tap(game().button("StartButton")->at); // Too late to change the way.
    waitForScene("Opening");
    tap("SkipButton");
    waitForScene("Home");
    EXPECT_EQ(textAt("PlayerName"), "しんじん");

    std::size_t stored = 0;
    // The answer arrives through the callback, hence the two frames before the count is compared.
    // Without an answer it stays 0 and the check fails.
    BackendManager::Instance()->GetUserDate("", std::nullopt, [&](const TextsByKey& parts) { stored = parts.size(); });
    frames(2);
    EXPECT_EQ(stored, 4u) << "the player record, the stages, the photos and the missions";
}

TEST_F(TitleJourney, HomeAndTheEndingLeadBackToTheTitleAndNothingIsLost) {
    launchAt("Home");
    UserModel::UpdateGameMoney(1);
    tap("OptionButton");
    tap("ToTitleButton");
    waitForScene("Title_v3");
    tap("StartButton");
    waitForScene("Home");
    EXPECT_EQ(userDto().gameMoney, 10001);

    launchAt("Ending");
    tap("SkipButton");
    waitForScene("Title_v3");
    tap("StartButton");
    waitForScene("Home");
    EXPECT_EQ(userDto().gameMoney, 10001);
}

TEST_F(TitleJourney, MaintenanceAndANewerVersionEachStopAtTheTitle) {
    // The cases rewrite the title data, so the server gets a copy in the profile folder instead of
    // the shared data.
    const auto data = profile.path() / "data";
    std::filesystem::create_directory(data);
    // Without options, copy takes the files directly inside a folder and leaves its subfolders
    // out.
    for (const char* folder : {"service", "tables"}) std::filesystem::copy(dataPath(folder), data / folder);

    // A null notice means that the title stays open. The last case has a maintenance value that is
    // neither 0 nor 1, and no version; it must not lock the player out.
    const struct {
        const char* titleData;
        const char* notice;
        bool store;
    } cases[] = {{R"({"Maintenance": "1", "Version": "1.1.2"})", "Maintenance/Desc", false},
                 {R"({"Maintenance": "0", "Version": "1.2"})", "VersionUp/Desc", true},
                 {R"({"Maintenance": "soon"})", nullptr, false}};
    for (const auto& [titleData, notice, store] : cases) {
        SCOPED_TRACE(titleData);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the server starts.
        std::ofstream(data / "service/title_data.json") << titleData;
        const ServerProcess server(profile.path() / "server.db", {"--data", data.string()});
        options.service = server.address();
        launchTitle();
        seconds(2);
        EXPECT_EQ(canTap("StartButton"), !notice);
        EXPECT_EQ(canTap("OpeningButton"), !notice);
        EXPECT_EQ(canTap("StoreButton"), store);
        // The null check comes first, so textOf is not called without a key.
        EXPECT_TRUE(!notice || sees(textOf(notice)));
        if (store) {
            shot("title_6_outdated");
            tap("StoreButton");
            EXPECT_THAT(network().takeOpenedPages(),
                        ElementsAre("https://store.example/store/apps/details?id=example.morvex"));
        }
        // The game ends before the server of this round is destroyed at the closing brace.
        quit();
    }
}

TEST_F(TitleJourney, AFailedLoginIsRetriedAndAnUnreadableArchiveIsReported) {
    // Not launchTitle, which would wait for the scene: the network has to be gone before the title
    // logs in.
    launch([] { scenes().load("Title_v3"); });
    game().setOffline(true);
    seconds(3);
    EXPECT_FALSE(canTap("StartButton"));
    game().setOffline(false);
    tap("RetryButton");
    tap("StartButton");
    EXPECT_TRUE(canTap("NameField"));

    // A password that does not fit the photo archive. Loading then never ends, and after a while
    // the title says so and offers no button.
    writeSettings(R"({"archivePassword": "another"})");
    launchTitle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("photos")));
    seconds(30);
    EXPECT_TRUE(sees(textOf("Request/LongLoad")));
    EXPECT_THAT(game().buttons(), IsEmpty());
    shot("title_7_long_load");
}

TEST_F(TitleJourney, ASettingThatTheGameDoesNotKnowIsReportedAndIgnored) {
    writeSettings(R"({"voiceVolume": 0.5, "developer": true, "devloper": false})");
    launchTitle();
    EXPECT_THAT(takeProblems(),
                UnorderedElementsAre(testing::AllOf(HasSubstr("settings.json"), HasSubstr(R"("voiceVolume")")),
                                     HasSubstr(R"("devloper")")));
    // The misspelt key with false does not touch the correct one.
    EXPECT_TRUE(settings().flag("developer"));
    EXPECT_TRUE(canTap("RenameButton"));
}

TEST_F(TitleJourney, BlocksFlyAndFireworksRiseWithoutPilingUp) {
    launchTitle();
    // Counts two levels down: the children of the controller are the points, and the blocks hang
    // below those.
    const auto flying = [] {
        std::size_t count = 0;
        for (const auto& point : scenes().find("/ShotController")->children()) count += point->children().size();
        return count;
    };
    seconds(5);
    // Taken once things are under way. With 12 roots here, 17 is the limit in each of the four
    // rounds, so fireworks that were never removed would soon exceed it.
    const std::size_t roots = scenes().active().children().size();
    for (int round = 0; round < 4; ++round) {
        seconds(15);
        EXPECT_THAT(flying(), testing::AllOf(testing::Ge(1u), testing::Le(8u)));
        EXPECT_TRUE(scenes().findIf(
            [](Object& object) { return object.name.find("Hanabi") == 0 && !object.name.ends_with("Point"); }));
        EXPECT_LE(scenes().active().children().size(), roots + 5);
    }
}

TEST_F(TitleJourney, TheShortCutsAreForDevelopersOnly) {
    launchAt("Title_v3");
    EXPECT_EQ(game().buttons().size(), 2u);

    writeSettings(R"({"developer": true})");
    launchTitle();
    tap("RenameButton");
    settle();
    // With nothing typed yet there is no name to confirm.
    EXPECT_FALSE(canTap("OkButton"));
    tap("Field");
    game().type("べつじん");
    shot("title_8_rename");
    tap("OkButton");
    tap("SplashButton");
    seconds(1);
    EXPECT_THAT(game().buttons(), IsEmpty());
    shot("title_9_splash");
    waitUntil(SplashScreen::isFinished, "the end of the splash screen");
    EXPECT_EQ(UserDate::Instance()->UserName, kPlayerName);

    for (const auto& [button, scene] :
         {std::pair{"EndingButton", "Ending"}, {"StoryButton", "Home"}, {"EndlessButton", "Main"}}) {
        // A shortcut leaves the title, so the next one needs a fresh launch.
        launchTitle();
        tap(button);
        waitForScene(scene);
        seconds(8);
    }
}

} // namespace
} // namespace morvex
