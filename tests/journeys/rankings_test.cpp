/*
 * These journeys open the ranking screen in a running game and read its rows back as text. Rivals
 * are written to the service's database before the launch, while the player's own score is posted
 * from inside the game. Some tests put a made-up answer or a failure in the way of a later
 * request, so the order of setup and tap decides which request meets it. A second fixture feeds a
 * different panel through its callback, with no ranking service behind the data.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/files/files.hpp"
#include "engine/files/profile.hpp"
#include "engine/input/pointer.hpp"
#include "engine/net/network.hpp"
#include "engine/ui/image.hpp"
#include "foundation/text/text.hpp"
#include "screens/home/home_system_manager.hpp"
#include "support/game_test.hpp"
#include "support/service_player.hpp"

#include <SDL.h>
#include <httplib.h>

namespace morvex {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kScore = "スコアランキング";
// Swipes run 200 above and below this point, and the wheel turns with the pointer resting on it,
// so it has to lie over the list.
constexpr Vec2 kListMiddle{320, 490};

class RankingJourney : public GameTest {
protected:
    /// The rival at place n has 1000 * (200 - n) points.
    void addRivals(int count) {
        // The transport opens the database file itself, so the rivals are in place before any game
        // is launched. Place 1 gets 199000 points and place 105 gets 95000, and count must stay
        // below 200 for the points to stay positive.
        const auto way = service::openTransport((profile.path() / "service.db").string(), dataPath());
        for (int place = 1; place <= count; ++place) {
            const service::Player rival(*way, fmt::format("device-{}", place));
            rival.call("UpdateDisplayName", {{"displayName", fmt::format("社員{}号", place)}});
            rival.post(kScore, 1000 * (200 - place));
        }
    }

    // The prepare step is handed to the launch, so what it posts is sent before the ranking button
    // is tapped.
    void openRanking(const std::function<void()>& prepare = {}) {
        launchAt("Home", prepare);
        tap("RankingButton");
        settle();
    }

    // The closure keeps the bare pointer to the statistic's name, so callers must pass text that
    // outlives it, such as a literal. It serves as a prepare step or is called at once in a
    // running game.
    static std::function<void()> posting(const char* statistic, int value) {
        return [=] { CommContoller::Instance()->UpdatePlayerStatistics(statistic, value); };
    }

    void reloadWith(std::string_view button) {
        tap(button);
        seconds(1.1);
        settle();
    }

    // The texts keep the order in which the game reports them, and the tests take front() as the
    // top row and back() as the bottom one. With no row in view the result is empty, and front()
    // or back() must not be called on it.
    std::vector<std::string> inView(std::string_view column) {
        std::vector<std::string> texts;
        for (const auto& [path, text] : game().texts()) {
            if (Driver::pathNames(path, fmt::format("Row/{}", column))) texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(RankingJourney, TheLastOfAHundredRowsIsReachedByArrowsDragAndWheel) {
    // Five rivals more than the list holds, so a list that failed to stop at 100 would end on
    // another name.
    addRivals(105);
    openRanking();
    EXPECT_EQ(inView("Name").front(), "社員1号");
    EXPECT_EQ(textAt("Row/Point") + textAt("Row/Notation"), "199000点");
    EXPECT_FALSE(canTap("RankingPanel/Panel/UpButton"));
    shot("ranking_top");

    // Three ways to move the list: the arrow, a swipe of 400 upwards (from y 690 to 290), and the
    // wheel.
    const std::array<std::function<void()>, 3> ways{
        [&] { tap("RankingPanel/Panel/DownButton"); },
        [&] {
            game().swipe(kListMiddle + Vec2{0, 200}, kListMiddle - Vec2{0, 200});
        },
        [&] {
            game().move(kListMiddle);
            pointer().feedWheel(-5);
        },
    };
    for (const auto& scrollDown : ways) {
        // Reloading the top puts the list back at rank 1, so each way has the whole distance to
        // cover.
        reloadWith("RankingPanel/Panel/TopButton");
        EXPECT_EQ(inView("Rank").front(), "1");
        // The down arrow stops being tappable at the end of the list, which ends the loop. The
        // limit of 100 steps keeps a list that doesn't move from hanging the test.
        for (int step = 0; step < 100 && canTap("RankingPanel/Panel/DownButton"); ++step) {
            scrollDown();
            frames(3);
        }
        EXPECT_EQ(inView("Name").back(), "社員100号");
    }
    tap("RankingPanel/Panel/UpButton");
    frames(2);
    // One press of the arrow moves the list by one row: the bottom rank goes from 100 to 99.
    EXPECT_EQ(inView("Rank").back(), "99");
}

TEST_F(RankingJourney, AServersHundredThousandRowsOfLongNamesShowTheHundredAskedWithTheNamesCut) {
    addRivals(3);
    openRanking();
    std::string name;
    for (int character = 0; character < 10'000; ++character) name += "長";
    std::string rows;
    // Positions count from 0 while the screen counts from 1, so position 99 is the row shown as
    // rank 100. Just the first three rows carry the 10,000-character name.
    for (int row = 0; row < 100'000; ++row) {
        rows += fmt::format(R"({}{{"playerId": "p{}", "position": {}, "displayName": "{}", "statValue": {}}})",
                            row == 0 ? "" : ", ", row, row, row < 3 ? name : "社員", 1'000'000 - row);
    }
    // Set after the screen has opened, so the reload by the top button is what receives this
    // answer.
    serviceConnection().faults().answerWith(1, R"({"code": 0, "result": {"leaderboard": [)" + rows + "]}}");
    reloadWith("RankingPanel/Panel/TopButton");
    const std::string cut = "長長長長長長長長長長" + textOf("Answer/Cut");
    // A superset, because rows with the short name are in view as well.
    EXPECT_THAT(inView("Name"), testing::IsSupersetOf({cut}));
    shot("ranking_long_names");
    for (int step = 0; step < 200 && canTap("RankingPanel/Panel/DownButton"); ++step) {
        tap("RankingPanel/Panel/DownButton");
        frames(3);
    }
    EXPECT_EQ(inView("Rank").back(), "100");
}

TEST_F(RankingJourney, MyRankBringsThePlayersRowIntoViewOnceThatIsAmongTheHundred) {
    addRivals(105);
    // The weakest of the 105 rivals has 95000 points, so 5 points leave the player in place 106,
    // outside the hundred. Her rank is then shown as a single space.
    openRanking(posting(kScore, 5));
    EXPECT_EQ(textAt("MyRanking/Name"), kPlayerName);
    EXPECT_EQ(textAt("MyRanking/Rank"), " ");
    reloadWith("MyRankButton");
    EXPECT_THAT(inView("Name"), IsEmpty());
    EXPECT_FALSE(canTap("RankingPanel/Panel/DownButton"));
    shot("ranking_outside");

    // Place 56 has 144000 points and place 57 has 143000, so 143500 goes between them and takes
    // rank 57.
    posting(kScore, 143'500)();
    reloadWith("MyRankButton");
    EXPECT_EQ(textAt("MyRanking/Rank"), "57");
    EXPECT_EQ(textAt("MyRanking/Point"), "143500");
    EXPECT_THAT(inView("Name"), Contains(kPlayerName));
    shot("ranking_mine");
}

TEST_F(RankingJourney, ThePagesGoRoundAndInJanuaryThePreviousEventIsDecembers) {
    // Adds the first letter of every title that has text after each of three presses. Two titles
    // showing at once would lengthen the string, so the comparison also proves that pages don't
    // overlap.
    const auto titlesAfter = [&](std::string_view button) {
        std::string titles;
        for (int turn = 0; turn < 3; ++turn) {
            tap(fmt::format("RankingPanel/Panel/{}", button));
            for (const char* page : {"Score", "Event", "Previous"}) {
                if (!textAt(fmt::format("{}Title/Text", page)).empty()) titles += page[0];
            }
        }
        return titles;
    };
    options.engine.wallStart = sys_days(2027y / December / 15);
    openRanking(posting("EventRanking1", 12));
    // Three presses lead from the scores back to the scores, so the second call starts from the
    // same page as the first.
    EXPECT_EQ(titlesAfter("RightButton"), "EPS");
    EXPECT_EQ(titlesAfter("LeftButton"), "PES");

    // The starting date is set between quitting and the next launch. The 12 posted in December
    // must then turn up one page to the left, as the previous event.
    quit();
    options.engine.wallStart = sys_days(2028y / January / 15);
    openRanking();
    reloadWith("RankingPanel/Panel/LeftButton");
    EXPECT_EQ(textAt("Row/Point") + textAt("Row/Notation"), "12個");
    EXPECT_TRUE(sees(textOf("Event/12/Title")));
    shot("ranking_previous");
}

TEST_F(RankingJourney, QuickPressesAndAFailedReadLeaveOneListOfTheRightPage) {
    openRanking(posting("EventRanking1", 7));
    EXPECT_THAT(inView("Name"), IsEmpty());
    // Two presses with no settling between them go from the scores past the previous event to the
    // current one, so the first page's answer may still be under way.
    tap("RankingPanel/Panel/LeftButton");
    tap("RankingPanel/Panel/LeftButton");
    // Lets one request through and fails the one after it, which brings up the retry button.
    serviceConnection().faults().fail(1, ErrorCode::ServiceUnavailable, 1);
    tap("RetryButton");
    seconds(2);
    // ElementsAre demands exactly one row, so a list filled twice would fail here.
    EXPECT_THAT(inView("Point"), ElementsAre("7"));
    EXPECT_EQ(textAt("MyRanking/Notation"), "回");
    shot("ranking_event");

    // The screen is closed right after a reload was asked for. An answer that comes late must not
    // fill the newly opened list.
    tap("RankingPanel/Panel/TopButton");
    tap("RankingPanel/Panel/CloseButton");
    tap("RankingButton");
    seconds(2);
    EXPECT_THAT(inView("Name"), IsEmpty()) << "it opens on the scores again";
}

class ExternalRankingJourney : public RankingJourney {
protected:
    // The developer setting has to be written before openRanking() launches the game.
    void SetUp() override {
        writeSettings(R"({"developer": true})");
        openRanking();
        tap("ExternalButton");
        settle();
    }

    // The callback takes text, so the orders are wrapped as result.orders and dumped. One frame
    // passes before the labels are read.
    void deliver(const service::Json& orders) {
        HomeSystemManager::Instance()->GetRankingCallback(service::Json{{"result", {{"orders", orders}}}}.dump());
        frames(1);
    }

    static service::Json order(std::string name, int rank, bool self = false, std::string icon = "") {
        return {{"name", name}, {"rank", rank}, {"score", 900 - rank}, {"is_self", self ? 1 : 0}, {"icon", icon}};
    }

    std::string names() { return textAt("Top/Name") + " " + textAt("Center/Name") + " " + textAt("Bottom/Name"); }
};

TEST_F(ExternalRankingJourney, ShowsThePlayerBetweenTheFirstAndTheNext) {
    deliver({order("甲", 1), order("乙", 2), order("私", 3, true), order("丙", 4), order("丁", 5)});
    EXPECT_EQ(names(), "甲 私 丙");
    EXPECT_EQ(textAt("Center/Rank"), "3位");

    // A list without the player, empty text, a bare array and a rank that is not a number must
    // each leave the former three names standing.
    deliver({order("乙", 1), order("丁", 2)});
    for (const char* broken : {"", "[]", R"({"result": {"orders": [{"rank": "x", "is_self": 1}]}})"}) {
        HomeSystemManager::Instance()->GetRankingCallback(broken);
    }
    EXPECT_EQ(names(), "甲 私 丙");

    // With the player in first place nobody stands above her, so the top name becomes two dashes.
    // Markup in a name is shown as plain characters.
    deliver({order("<sprite name=x>", 1, true), order("丁", 2)});
    EXPECT_EQ(names(), "-- <sprite name=x> 丁");
    shot("ranking_external");
}

TEST_F(ExternalRankingJourney, AnIconComesOnlyFromTheWebAndOnlyIfItIsASmallPng) {
    const std::filesystem::path file = dataPath() / "Icons/beer.png";
    const std::string png = *readFile(file);
    Bitmap(200, 200).savePng(profile / "large.png");
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_SaveBMP(surface.get(), (profile / "icon.bmp").c_str());
    // The huge file is the good picture with a mebibyte of spaces behind it, so its size alone
    // sets it apart from the small one.
    const std::map<std::string, std::string> served = {{"small", png},
                                                       {"huge", png + std::string(1 << 20, ' ')},
                                                       {"large", *readFile(profile / "large.png")},
                                                       {"bitmap", *readFile(profile / "icon.bmp")}};
    httplib::Server server;
    server.Get("/(.*)", [&](const httplib::Request& request, httplib::Response& answer) {
        const auto found = served.find(request.matches[1]);
        // A path that is not in the map is answered with its own name, so "words" yields plain
        // text instead of a picture.
        answer.set_content(found != served.end() ? found->second : request.matches[1].str(), "");
    });
    // Binding comes before the listening thread starts, because the system picks the port and the
    // addresses need it.
    const std::string origin = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    const auto icon = [] { return scenes().find("Center/Icon")->get<Image>()->picture.name(); };
    const auto iconAfter = [&](const std::string& address) {
        deliver(service::Json::array({order("私", 1, true, address)}));
        while (network().isBusy()) frames(1);
        settle();
        return icon();
    };
    // The first address names the very picture that is accepted over http below, so its scheme is
    // what rules it out.
    for (const std::string& address :
         {"file://" + file.string(), origin + "huge", origin + "words", origin + "large", origin + "bitmap"}) {
        EXPECT_EQ(iconAfter(address), "Icons/person") << address;
    }
    iconAfter(origin + "small");
    waitUntil([&] { return icon() == origin + "small"; }, "the icon");
    shot("ranking_external_icon");
    // The thread is joined when it goes out of scope, and listening ends only when the server is
    // stopped, so without this the test would never return.
    server.stop();
}

} // namespace
} // namespace morvex
