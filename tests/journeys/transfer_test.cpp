/*
 * Registers an account with an address and password on one device and takes it over on another,
 * with a real server between them. SetUp plays Hanako's part and registers her before each test;
 * launchOtherDevice then quits her game and starts one with another profile and account. The tests
 * check that her progress arrives whole, that nothing the second device still saves overwrites it,
 * and that a refused request leaves the account in use as it was.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "support/game_test.hpp"
#include "support/server_process.hpp"

#include "engine/files/files.hpp"

namespace morvex {
namespace {

constexpr const char* kEmail = "hanako@example.com";
constexpr const char* kPassword = "teiji-de-kaeru";
constexpr const char* kOtherName = "すずきたろう";
constexpr int kHanakosMoney = 77'777;

// Changes the record in memory and saves it as well, since a relaunch shows only what was saved.
void setMoney(int amount) {
    userDto().gameMoney = amount;
    userData().SaveUserDto();
}

/// Two devices that take turns on one real server. Hanako has played on the first.
class TransferJourney : public GameTest {
protected:
    // The money, stage, score, coins and skill set here are what the other device must find after
    // the takeover. If the registration fails, ASSERT_TRUE keeps the test body from running at
    // all.
    void SetUp() override {
        options.service = server.address();
        launchAt("Home", [] {
            setMoney(kHanakosMoney);
            userDto().StageClearMaxID = 25;
            CommContoller& queue = *CommContoller::Instance();
            queue.UpdatePlayerStatistics("スコアランキング", 5000);
            queue.AddUserVirtualCurrency(32, kFreeCoins);
            queue.BuyItem("Skill", "Skill001", 1, kFreeCoins, {});
        });
        openTransfer();
        send(kEmail, kPassword);
        ASSERT_TRUE(sees("登録完了"));
    }

    // Quits first, because both devices run in this one process. The score of 300 stays below
    // Hanako's 5000, which puts this player second.
    void launchOtherDevice() {
        quit();
        options.engine.profile = otherProfile.path();
        launch([] {
            logInDirectly(kOtherName, [] {
                gameState().NoticeFlag = true;
                CommContoller::Instance()->UpdatePlayerStatistics("スコアランキング", 300);
                scenes().load("Home");
            });
        });
        waitForScene("Home");
    }

    // Needs Home on screen. The panel opens on the registration side; tap ReturnTab afterwards to
    // take an account over.
    void openTransfer() {
        tap("OptionButton");
        tap("TransferButton");
        settle();
    }

    // Separate from send, so that a test can look at the filled fields or act between the tap and
    // the answer.
    void fillIn(const std::string& email, const std::string& password) {
        tap("EmailField");
        game().type(email);
        tap("PasswordField");
        game().type(password);
    }

    void send(const std::string& email, const std::string& password) {
        fillIn(email, password);
        tap("SendButton");
        settle();
    }

    // The order matters: the server's database path needs serverFolder to exist, and since members
    // are destroyed in reverse, the server stops before its folder is removed.
    TempFolder serverFolder, otherProfile;
    ServerProcess server{serverFolder.path() / "service.db"};
};

TEST_F(TransferJourney, AnotherDeviceMeetsHerInTheRankingAndThenTakesHerAccountOver) {
    shot("transfer_done");
    launchOtherDevice();
    tap("RankingButton");
    settle();
    EXPECT_EQ(textAt("Row/Name"), kPlayerName);
    EXPECT_EQ(textAt("MyRanking/Rank"), "2");
    tap("RankingPanel/Panel/CloseButton");

    openTransfer();
    shot("transfer_registration");
    tap("ReturnTab");
    fillIn(kEmail, kPassword);
    EXPECT_FALSE(sees(kPassword));
    shot("transfer_return");
    tap("SendButton");
    // As when a life recovers just now.
    setMoney(1);
    // The return was sent but not awaited, so this save of 1 falls in the middle of it. It must
    // not land on Hanako's account, whose 77,777 is checked below.
    userData().UpdateModifiedSaveData();
    settle();
    EXPECT_TRUE(sees("復帰完了"));
    tap("TransferPanel/ResultPanel/Panel/CloseButton");
    waitForScene("Title_v3");
    tap("StartButton");
    waitForScene("Home");

    EXPECT_EQ(textAt("PlayerName"), kPlayerName);
    EXPECT_EQ(userDto().gameMoney, kHanakosMoney);
    EXPECT_EQ(userDto().StageClearMaxID, 25);
    EXPECT_EQ(textAt("Header/Mcoin/Text"), "41");
    int skills = 0;
    // The callback fills skills later; the settle after the next tap gives it time before the
    // check.
    CommContoller::Instance()->GetUserInventory([&](const Inventory& items) { skills = usesOf(items, "Skill001"); });
    tap("RankingButton");
    settle();
    EXPECT_GT(skills, 0);
    // The account left behind keeps its place in the ranking.
    EXPECT_TRUE(sees(kOtherName));

    // Saves held back around the return have to work again afterwards, or the relaunch would bring
    // back 77,777.
    setMoney(2);
    launchAt("Home");
    EXPECT_EQ(userDto().gameMoney, 2) << "the account taken over is saved again";
    // The password must not lie in plain text on either device or on the server. This looks at the
    // entries directly inside the three folders, and one that cannot be read counts as empty.
    for (const auto& folder : {profile.path(), otherProfile.path(), serverFolder.path()}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(readFile(file).value_or("").find(kPassword), std::string::npos) << file;
        }
    }
}

TEST_F(TransferJourney, QuittingRightAfterAReturnOverwritesNothing) {
    launchOtherDevice();
    openTransfer();
    tap("ReturnTab");
    send(kEmail, kPassword);
    // Saved after the return but before the title comes up again. The relaunch has to open
    // Hanako's account with her own money, not this 1.
    setMoney(1);
    launchAt("Home");
    EXPECT_EQ(textAt("PlayerName"), kPlayerName);
    EXPECT_EQ(userDto().gameMoney, kHanakosMoney);
}

TEST_F(TransferJourney, ARefusalIsShownAndChangesNothing) {
    struct Case {
        const char *tab, *email, *password, *error, *advice, *result;
    };
    launchOtherDevice();
    // An empty tab stays on the registration side, so the first three cases register and the last
    // one returns.
    for (const Case& refused : {
             Case{"", "", "", "InvalidEmailAddress", "Request/Advice/BadAddress", "登録失敗"},
             {"", "taro@example.com", "short", "InvalidPassword", "Request/Advice/BadPassword", "登録失敗"},
             {"", kEmail, "another-password", "EmailAddressNotAvailable", "Request/Advice/AddressInUse", "登録失敗"},
             {"ReturnTab", kEmail, "another-password", "InvalidEmailOrPassword", "Request/Advice/NoMatch", "復帰失敗"},
         }) {
        // Loads Home afresh, so that no panel or typed text is carried over from the case before.
        scenes().load("Home");
        settle();
        openTransfer();
        if (*refused.tab) tap(refused.tab);
        send(refused.email, refused.password);
        EXPECT_TRUE(sees(refused.error) && sees(textOf(refused.advice))) << refused.error;
        shot("transfer_refused");
        tap("CancelButton");
        settle();
        EXPECT_TRUE(sees(refused.result));
        tap("TransferPanel/ResultPanel/Panel/CloseButton");
    }
    // After four refusals the device still has its own account, and that account still saves.
    setMoney(123);
    launchAt("Home");
    EXPECT_EQ(textAt("PlayerName"), kOtherName);
    EXPECT_EQ(userDto().gameMoney, 123);
}

} // namespace
} // namespace morvex
