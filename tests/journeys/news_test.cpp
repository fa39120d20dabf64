/*
 * Tests the notice board and the developer's messages, from the server's answer or the player's
 * data to the words on screen. Clearing NoticeFlag makes the next entry the first one, which opens
 * the board. News lists are then set directly or fetched through a prepared answer, and the
 * board's labels are read back. Messages take another way: they are stored in the player's data at
 * launch, then received and viewed by button.
 */
#include "backend/news/news.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/files/files.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NewsJourney : public GameTest {
protected:
    void enterHomeForTheFirstTime() {
        // Has to happen before Home starts, since the flag decides whether the board stays open.
        launchAt("Home", [] { gameState().NoticeFlag = false; });
    }
};

TEST_F(NewsJourney, TheBoardStaysOpenOnlyAtTheFirstEntryAndItsButtonBringsItBack) {
    enterHomeForTheFirstTime();
    EXPECT_EQ(textAt("UpdateText"), textOf("Announce/Update"));
    EXPECT_THAT(textAt("MaintenanceText"), HasSubstr("メンテナンス"));
    EXPECT_EQ(textAt("EventText"), textOf("Event/04/Body"));
    EXPECT_FALSE(canTap("MessageButton")) << "only for developers";
    shot("notice_board");
    tap("NoticePanel/Panel/CloseButton");
    settle();
    EXPECT_EQ(gameState().OpenWindowNum(), 0);

    // The second entry in the same run must leave the board closed.
    scenes().load("Home");
    settle();
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
    tap("NoticeButton");
    settle();
    EXPECT_EQ(textAt("EventText"), textOf("Event/04/Body"));
}

// Maintenance items are joined with a blank line between them, and items of another title are left
// out. A body of "@" counts as nothing to tell, and without any text the heading is hidden too.
TEST_F(NewsJourney, EachNoticeKeepsItsLabelHoweverManyMaintenanceItemsThereAre) {
    const auto maintenance = [](std::string body) { return NewsDate{.Title = "メンテナンス情報", .Body = body}; };
    const NewsDate other{.Title = "社内報", .Body = "読まなくてよい"};
    const std::vector<std::pair<NewsList, std::string>> cases{
        {{}, ""},
        {{maintenance("@"), other}, ""},
        {{maintenance("月曜"), other, maintenance("火曜")}, "月曜\n\n火曜"},
        // The server's words may hold what no font has.
        {{maintenance("月曜\U0001F600")}, "月曜\U0001F600"},
    };
    enterHomeForTheFirstTime();
    for (const auto& [items, shown] : cases) {
        // Put back before each list, so that every case starts as at a first entry.
        gameState().NoticeFlag = false;
        NoticePanellController::Instance()->object().get<News>()->SetNews(items);
        frames(1);
        EXPECT_EQ(textAt("MaintenanceText"), shown);
        EXPECT_EQ(sees("メンテナンス情報"), !shown.empty());
        // The event's text must not slip into another label when the number of items changes.
        EXPECT_EQ(textAt("EventText"), textOf("Event/04/Body"));
    }
}

TEST_F(NewsJourney, AServersNoticeOfMegabytesReachesTheBoardCutWithItsMark) {
    enterHomeForTheFirstTime();
    std::string body;
    while (body.size() < 1'870'000) body += "本日のメンテナンスは延長になりました。";
    // Prepares the service's next answer, which the call to GetNews then receives.
    serviceConnection().faults().answerWith(
        1, R"({"code": 0, "result": {"news": [{"timestamp": 1775005200, "title": "メンテナンス情報", "body": ")" +
               body + R"("}]}})");
    gameState().NoticeFlag = false;
    NoticePanellController::Instance()->object().get<News>()->GetNews();
    settle();
    const std::string shown = textAt("MaintenanceText");
    EXPECT_TRUE(shown.ends_with("\n" + textOf("Notice/Cut")));
    // Nearly two megabytes came in, yet under 4,000 bytes are left with the mark included.
    EXPECT_LT(shown.size(), 4'000);
    shot("notice_board_cut");
}

// Commas separate the messages and colons their parts. The third part, 余り, is dropped, and a
// message with a subject alone gets an empty second line.
TEST_F(NewsJourney, ADeveloperReadsTheMessagesInThePlayersData) {
    writeSettings(R"({"developer": true})");
    launchAt("Home", [] {
        CommContoller::Instance()->UpdateUserData({{"Messege", "総務:健康診断:余り,件名だけ"}}, Permission::Private,
                                                  {});
    });
    tap("NoticeButton");
    tap("MessageButton");
    // Receiving a second time must replace the messages and not add them again, so two are
    // expected and not four.
    for (int round = 0; round < 2; ++round) {
        tap("ReceiveButton");
        settle();
        tap("ViewButton");
        settle();
    }
    std::vector<std::string> messages;
    for (const auto& [path, text] : game().texts()) {
        if (Driver::pathNames(path, "Message")) messages.push_back(text);
    }
    EXPECT_THAT(messages, ElementsAre("総務\n健康診断", "件名だけ\n"));
    shot("messages");
}

TEST_F(NewsJourney, AMessageShowsNoPictureFromOutsideTheGame) {
    Bitmap magenta(16, 16);
    // One plain colour, so that a single pixel of the picture can be recognised on the screen.
    std::fill(magenta.row(0), magenta.row(16), Bitmap::pack(Color::hex(0xff00ff)));
    magenta.savePng(profile / "planted.png");
    // Leads from the folder of inline pictures up and out to the planted file, without its
    // extension.
    const auto climb = std::filesystem::relative(profile / "planted", dataPath("Inline")).string();
    const std::string message = fmt::format("総務:<sprite name={}>", climb);
    writeSettings(R"({"developer": true})");
    launchAt("Home", [&] {
        CommContoller::Instance()->UpdateUserData({{"Messege", message}}, Permission::Private, {});
    });
    tap("NoticeButton");
    tap("MessageButton");
    tap("ReceiveButton");
    settle();
    tap("ViewButton");
    settle();
    EXPECT_TRUE(sees(climb)) << "the tag stays as it was written";
    shot("messages_climbing");
    game().shot(profile / "screen.png");
    const auto screen = Bitmap::decode(*readFile(profile / "screen.png"));
    ASSERT_TRUE(screen);
    // Counts the pixels of exactly that colour on the whole screen. One would mean that the
    // picture was drawn.
    EXPECT_EQ(std::count(screen->row(0), screen->row(screen->height()), magenta.row(0)[0]), 0);
    // The same path is refused when asked for directly, not just by the text.
    EXPECT_THROW(dataPath("Inline/" + climb), std::invalid_argument) << "no reader of the data folder leaves it";
}

} // namespace
} // namespace morvex
