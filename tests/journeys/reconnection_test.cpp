/*
 * These journeys take the server away from a running game, bring it back on the same port, and
 * check that the login recovers and whose progress survives. The database file given to the
 * restart decides the case: the first file still knows the player, a second one starts without
 * her. Logins made from outside the game change what the server knows before the player presses
 * retry.
 */
#include "backend/queue/comm_contoller.hpp"
#include "engine/files/profile.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "support/game_test.hpp"
#include "support/server_process.hpp"
#include "support/service_player.hpp"

namespace morvex {
namespace {

constexpr int kMoney = 10'234;

/// A player is at home, with money not yet uploaded, when something happens to her server.
class ReconnectionJourney : public GameTest {
protected:
    // The server must be running and its address set before the launch. UpdateGameMoney() takes a
    // difference, so the subtraction ends at kMoney whatever the account started with.
    void SetUp() override {
        server.emplace(serverFolder.path() / "first.db");
        options.service = server->address();
        launchAt("Home");
        UserModel::UpdateGameMoney(kMoney - userDto().gameMoney);
    }

    /// The game notices that the server is down, and is left at the error panel.
    void restartServerOn(const char* file) {
        server.reset();
        // With the server gone, this upload is the request that fails and brings up the error
        // panel.
        userData().UpdateModifiedSaveData();
        settle();
        ASSERT_TRUE(sees(textOf("Request/Advice/Later")));
        shot("request_unavailable");
        // The game keeps the address it was launched with, so the new process must take the same
        // port, cut from behind the last colon.
        const std::string port = options.service.substr(options.service.rfind(':') + 1);
        server.emplace(serverFolder.path() / file, std::vector<std::string>{"--port", port});
    }

    // The first retry reaches the server and is told that the login no longer holds; the second
    // one logs in again.
    void retryUntilLoggedInAgain() {
        tap("RetryButton");
        settle();
        EXPECT_TRUE(sees("NotAuthenticated") && sees(textOf("Request/Advice/LoggedOut")));
        shot("request_logged_out");
        tap("RetryButton");
        settle();
    }

    // The transport is kept in a member so that it outlives this call. The next call replaces it,
    // so use just the latest player.
    service::Player logInBehindTheGame(const std::string& device) {
        way = service::openTransport(options.service, dataPath());
        return {*way, device};
    }

    // Qualified, because the fixture has a member of the same name that would hide the function.
    static std::string thisDevice() { return morvex::profile().deviceId(); }

    void expectMoneyAfterARestart(int money) {
        launchAt("Home");
        EXPECT_EQ(userDto().gameMoney, money);
    }

    // Declared before the server, so the process ends before its folder is removed.
    TempFolder serverFolder;
    std::optional<ServerProcess> server;
    std::unique_ptr<service::Transport> way;
};

TEST_F(ReconnectionJourney, ALoginOutlastsARestartOfTheServer) {
    restartServerOn("first.db");
    tap("RetryButton");
    settle();
    EXPECT_TRUE(requestQueue().isIdle());
    expectMoneyAfterARestart(kMoney);
}

TEST_F(ReconnectionJourney, ATokenThatNewerLoginsPushedOutIsRenewedInPlace) {
    restartServerOn("first.db");
    for (int login = 0; login < 50; ++login) logInBehindTheGame(thisDevice());
    retryUntilLoggedInAgain();
    EXPECT_TRUE(requestQueue().isIdle());
    EXPECT_EQ(game().scene(), "Home");
    expectMoneyAfterARestart(kMoney);
}

TEST_F(ReconnectionJourney, OnANewFileThePlayerEnrolsAgainAndKeepsHerProgress) {
    restartServerOn("second.db");
    retryUntilLoggedInAgain();
    tap("StartButton");
    tap("NameField");
    game().type("でもどり");
    for (const char* button : {"NameOkButton", "NamePopPanel/CloseButton", "StartButton"}) tap(button);
    waitForScene("Home");
    expectMoneyAfterARestart(kMoney);
}

TEST_F(ReconnectionJourney, AnotherAccountThatTheDeviceNowOpensIsNotOverwritten) {
    restartServerOn("second.db");
    // Another device enrols first, so this device's account is not the first one in the new file.
    logInBehindTheGame("somebody who came first");
    const service::Player other = logInBehindTheGame(thisDevice());
    retryUntilLoggedInAgain();
    waitForScene("Title_v3");
    EXPECT_EQ(UserDate::Instance()->AccountId, other.id);
    // The data is still empty, so the game uploaded nothing to the other account.
    EXPECT_TRUE(other.call("GetUserData").at("data").empty());
}

} // namespace
} // namespace morvex
