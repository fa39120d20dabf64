/*
 * Checks the request queue from the caller's side: the order of answers, the error panel with its
 * retry and cancel, and what reaches the game when the service fails, answers nonsense or loses an
 * answer. The tests script faults first, then queue requests whose callbacks append to a shared
 * log, drain the queue and compare the log with the expected order. A second device can change the
 * service's data directly, without passing through the queue. The later tests fetch the month's
 * event through its manager, which sits on top of the same queue.
 */
#include "backend/events/event_data.hpp"
#include "backend/queue/backend_manager.hpp"
#include "backend/queue_fixture.hpp"
#include "engine/draw/canvas.hpp"
#include "engine/files/profile.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Json = nlohmann::json;

class RequestQueue : public QueueFixture {
protected:
    // The returned callback accepts whatever arguments it is given, so one helper fits requests
    // with different answers. It keeps a pointer to the fixture and must not run after the test
    // has ended.
    auto note(std::string entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }
    Failure noteFailure() {
        return [this](ErrorCode code) { log.push_back(service::nameOf(code)); };
    }

    /// Another device, which talks to the same service behind the queue's back.
    Json otherDevice(const std::string& operation, const Json& arguments) {
        // The exchange is answered before it returns, so a change made here is in place before the
        // next queued request runs.
        const auto exchange = [](const Json& request) { return Json::parse(faults().exchange(request.dump())); };
        // The device id is the same on each call, so separate calls act on one account. The
        // transfer test relies on this when it registers an address and then adds coins.
        const Json login = exchange({{"operation", "LoginWithDevice"},
                                     {"arguments", {{"deviceId", "other"}, {"createAccount", true}}}})["result"];
        Json request = {{"operation", operation}, {"token", login["token"]}, {"arguments", arguments}};
        request["arguments"]["username"] = login["playerId"];
        // `at` throws if the answer has no result, which ends the test instead of letting it go on
        // without its setup.
        return exchange(request).at("result");
    }

    std::vector<std::string> log;
};

// Requests run in the order in which they were queued. When the first answer queues another
// request, "second" and the marker are already in line, so the new one comes after both. The
// marker therefore does not wait for it.
TEST_F(RequestQueue, RunsOneRequestAtATimeAndAMarkerWaitsOnlyForEarlierOnes) {
    // On an idle queue the marker has nothing to wait for and calls back at once, without a frame.
    queue().Wait(note("idle"));
    EXPECT_THAT(log, ElementsAre("idle"));
    queue().GetNews(1, [&](const NewsList&) {
        log.push_back("first");
        queue().GetNews(1, note("queued by the first"));
    });
    queue().GetNews(1, note("second"));
    queue().Wait(note("marker"));
    // One frame brings one answer; "second" must still be waiting although it was queued before
    // the frame.
    frames(1);
    EXPECT_THAT(log, ElementsAre("idle", "first"));
    drain();
    EXPECT_THAT(log, ElementsAre("idle", "first", "second", "marker", "queued by the first"));
}

TEST_F(RequestQueue, AFailureBlocksTheScreenUntilARetrySucceeds) {
    // The scene gets a button of its own, so that the checks can tell whether touches still reach
    // what lies under the overlay.
    build([](Object& scene) {
        Object& canvas = scene.child("Canvas");
        canvas.add<Canvas>();
        canvas.child("SceneButton", {.size = {100, 100}}).add<Button>();
    });
    // Two failures are used up by the first attempt and by the double `OnRetry`. The tap further
    // down is the third attempt and succeeds.
    faults().fail(2, ErrorCode::ServiceUnavailable);
    queue().GetNews(1, note("news"));
    // While the call is in flight there is no button to touch, neither the scene's nor one of the
    // panel's.
    EXPECT_THAT(buttons(), IsEmpty());
    drain();
    // Calling up the indicator after the failure must leave the error text and its retry button in
    // place.
    queue().ShowUI_Indicator_Second();
    EXPECT_TRUE(shows("サービスが利用できません"));
    EXPECT_THAT(buttons(), ElementsAre("RetryButton"));

    const int calls = faults().callCount();
    queue().OnRetry();
    queue().OnRetry(); // while the call is in flight
    drain();
    // The second `OnRetry` must not send the request again, as a repeated grant or purchase could
    // then count twice.
    EXPECT_EQ(faults().callCount(), calls + 1);
    tap("RetryButton");
    drain();
    EXPECT_THAT(log, ElementsAre("news"));
    EXPECT_THAT(buttons(), ElementsAre("SceneButton"));
}

// A request ends in success, in a failure callback or in a cancel, and the next one then gets its
// turn. The first four stop at the panel and need a tap on cancel; the remaining ones pass in a
// single drain.
TEST_F(RequestQueue, EveryRequestEnds) {
    // The drain stops at the error panel. The tap gives up the failed request, which sets the
    // queue moving again for the next case.
    const auto cancel = [this](const std::string& message, auto offered) {
        drain();
        EXPECT_TRUE(shows(message)) << message;
        EXPECT_THAT(buttons(), offered);
        tap("CancelButton");
    };
    const auto both = UnorderedElementsAre("RetryButton", "CancelButton");

    queue().Gacha("MorvexPhoto", "Morvex_SyasinDas_N", note("drawn unpaid"), noteFailure());
    cancel("ScriptError", both);
    // The code reports success but the result is empty. For the event this has to end as a
    // ScriptError, not as an event without data.
    faults().answerWith(1, R"({"code": 0, "result": {}})");
    queue().GetEvent(note("event from nothing"), noteFailure());
    cancel("ScriptError", both);
    queue().AddUsernamePassword("aoi@example.com", "short", note("registered"), noteFailure());
    cancel("InvalidPassword", both);
    // The other device takes the name first, so the rename is refused. Trying the same name again
    // could not help, and the panel offers no retry.
    otherDevice("UpdateDisplayName", {{"displayName", "さきがけ"}});
    queue().UpdateDisplayName("さきがけ", note("renamed"));
    cancel(textOf("Nickname/Pop/Failure_same"), ElementsAre("CancelButton"));

    // Lacking the item or the money is an answer for the caller, so these two errors reach the
    // failure callback without a panel. Consuming zero copies succeeds even though the item is not
    // held.
    queue().ConsumeItem("Skill001", 1, note("consumed"), noteFailure());
    queue().ConsumeItem("Skill001", 0, note("nothing to consume"), noteFailure());
    queue().BuyItem("Stamina", "Stamina", 5, kPaidCoins, note("bought"), noteFailure());
    // An exception from a callback must not leave the queue stuck. It is reported as a problem,
    // and the queue still becomes idle.
    queue().Wait([] { throw std::runtime_error("a faulty callback"); });
    drain();
    EXPECT_TRUE(queue().isIdle());
    // The cancelled rename leaves no entry, because it was queued without a failure callback.
    EXPECT_THAT(log, ElementsAre("ScriptError", "ScriptError", "InvalidPassword", "ItemNotHeld", "nothing to consume",
                                 "InsufficientFunds"));
    EXPECT_THAT(takeProblems(), ElementsAre("a faulty callback"));
}

// The fixture has already logged in, so the fault meets a second login. Its panel has a retry
// button but no cancel button, since the other requests depend on a login.
TEST_F(RequestQueue, TheLoginIsRetriedButNeverGivenUp) {
    faults().fail(1, ErrorCode::ScriptError);
    queue().Login(note("logged in"));
    drain();
    EXPECT_TRUE(shows("ScriptError"));
    EXPECT_THAT(buttons(), ElementsAre("RetryButton"));
    EXPECT_TRUE(shows(textOf("Request/Advice/Later"))) << "no advice to press a cancel button that is not there";
    tap("RetryButton");
    drain();
    EXPECT_THAT(log, ElementsAre("logged in"));
}

TEST_F(RequestQueue, AnAnswerOfTheWrongShapeIsRetriedAndOnlyAGoodCatalogIsKept) {
    // The item id is a number where the catalog needs a string. The bad answer must not be kept,
    // so the retry has to fetch a good one.
    faults().answerWith(1, R"({"code": 0, "result": {"catalog": [{"itemId": 7}]}})");
    queue().GetCatalogItems("Skill", note("catalog"));
    drain();
    EXPECT_TRUE(shows("MalformedAnswer"));
    retry();
    // With the service out of reach, the second request can be answered from the kept catalog
    // alone. Its callback runs at once, which is why no drain follows.
    faults().setOffline(true);
    queue().GetCatalogItems("Skill", [&](const Catalog& catalog) {
        for (const CharacterSkillRecord& skill : masterTable<CharacterSkillRecord>()) {
            // The catalog is in the order of the skill ids, starting at index 0: skill 1 is entry
            // 0 with the id "Skill001".
            EXPECT_EQ(catalog.at(skill.id - 1).ItemId, fmt::format("Skill{:03}", skill.id));
            EXPECT_EQ(catalog.at(skill.id - 1).DisplayName, skill.name);
        }
        log.push_back("kept");
    });
    EXPECT_THAT(log, ElementsAre("catalog", "kept"));
}

TEST_F(RequestQueue, ANumberBeyondWhatTheGameHoldsIsAMalformedAnswer) {
    const std::string instance = R"({"itemId": "Skill001", "catalogVersion": "Skill", "displayName": null, )";
    // The whole numbers are chosen to look harmless if cut to 32 bits: 4294967326 would become 30,
    // -4294967295 would become 1, and 4294967296 would become 0. They must be refused instead.
    // 1e300 is beyond the integer types altogether.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {R"({"balance": 1e300})", [&] { queue().AddUserVirtualCurrency(1, kFreeCoins, note("granted")); }},
        {R"({"inventory": [], "balances": {"MF": 4294967326}})",
         [&] { queue().GetUserVirtualCurrency(kFreeCoins, note("balance")); }},
        {R"({"inventory": [)" + instance + R"("remainingUses": -4294967295}], "balances": {}})",
         [&] { queue().GetUserInventory(note("inventory")); }},
        {R"({"leaderboard": [{"playerId": "p", "position": 4294967296, "displayName": "a", "statValue": 1}]})",
         [&] { queue().GetLeaderboard("EventRanking1", 0, 10, note("rows")); }},
    };
    for (const auto& [answer, call] : cases) {
        // One answer is replaced, so the retry gets the service's real one and the success
        // callback runs exactly once.
        faults().answerWith(1, R"({"code": 0, "result": )" + answer + "}");
        call();
        drain();
        EXPECT_TRUE(shows("MalformedAnswer")) << answer;
        EXPECT_THAT(log, IsEmpty()) << answer;
        retry();
        EXPECT_EQ(log.size(), 1) << answer;
        log.clear();
    }
}

// The wait starts anew with the second indicator. After 29 + 29 seconds the panel is still away,
// because calling off the first wait discarded its 29 seconds; 31 seconds into the second wait it
// is up.
TEST_F(RequestQueue, TheLongLoadPanelComesOnlyIfTheWaitIsNotCalledOff) {
    queue().ShowUI_Indicator();
    seconds(29);
    queue().Load_IOS_Complete();
    queue().ShowUI_Indicator();
    seconds(29);
    EXPECT_FALSE(shows(textOf("Request/LongLoad")));
    seconds(2);
    EXPECT_TRUE(shows(textOf("Request/LongLoad")));
}

TEST_F(RequestQueue, ALostAnswerToTheLastCopyBeingConsumedStillCountsAsConsumed) {
    queue().BuyItem("Skill", "Skill001", 1, kFreeCoins, {});
    drain();
    // `ConsumeItem` makes more than one call. The first gets its answer; the second takes effect
    // at the service, but its answer is lost. The retry then finds no copy left and must report
    // success, not a missing item.
    faults().loseAnswers(1, /*skip=*/1);
    queue().ConsumeItem("Skill001", 1, note("consumed"), noteFailure());
    drain();
    retry();
    EXPECT_THAT(log, ElementsAre("consumed"));
    EXPECT_EQ(held("Skill001"), 0);
}

TEST_F(RequestQueue, ALoginSucceedsOnlyWithTheNameKnown) {
    EXPECT_TRUE(queue().NewlyCreated());
    queue().UpdateDisplayName("やまだ", {});
    drain();
    EXPECT_EQ(preferences().getString("DisplayName"), "やまだ");

    // Clearing the name makes sure that the login fetches it again and does not pass on the old
    // value.
    UserDate::Instance()->UserName.clear();
    // The login's first call succeeds and the one after it fails, so the login as a whole is not
    // complete. Its callback waits for the retry and must already find the name filled in.
    faults().fail(1, ErrorCode::ServiceUnavailable, /*skip=*/1);
    queue().Login([&] { log.push_back(UserDate::Instance()->UserName); });
    drain();
    retry();
    EXPECT_THAT(log, ElementsAre("やまだ"));
    EXPECT_FALSE(queue().NewlyCreated());
}

TEST_F(RequestQueue, ATransferTakesHoldOnlyOnceTheDeviceIsLinked) {
    otherDevice("AddUsernamePassword", {{"email", "ren@example.com"}, {"password", "open sesame"}});
    otherDevice("AddUserVirtualCurrency", {{"amount", 77}, {"currency", kPaidCoins}});

    // The login with the address succeeds and the call after it, which links the device, fails.
    // After the cancel the game must still be on its own account, which has no paid coins, and not
    // on the other one with 77.
    faults().fail(1, ErrorCode::ServiceUnavailable, /*skip=*/1);
    queue().LoginWithEmailAddress("ren@example.com", "open sesame", note("moved"), noteFailure());
    drain();
    queue().OnCancel();
    EXPECT_EQ(balance(kPaidCoins), 0) << "this game's saves would go to the other account";

    queue().LoginWithEmailAddress("ren@example.com", "open sesame", note("moved"), noteFailure());
    // A plain device login after the transfer must lead to the new account, which shows that the
    // link is held by the service and not just by the current session.
    queue().Login({});
    EXPECT_EQ(balance(kPaidCoins), 77);
    EXPECT_THAT(log, ElementsAre("ServiceUnavailable", "moved"));
}

// In April the other device leads with 90 against 40, and the previous ranking is empty. In May
// the score of 60 is sent for event 4, so it raises the April row: May's ranking stays empty, and
// the previous one shows this player second with 60.
TEST_F(RequestQueue, LastMonthsEventRankingBecomesThePreviousOne) {
    const auto noteRows = [this](const Leaderboard& rows) {
        std::string text;
        for (const auto& row : rows) text += fmt::format("[{} {}]", row.Position, row.StatValue);
        log.push_back(text);
    };
    otherDevice("UpdatePlayerStatistics", {{"statistics", {{{"name", "EventRanking1"}, {"value", 90}}}}});
    queue().UpdatePlayerStatistics("EventRanking1", 40);
    queue().GetLeaderboard("EventRanking1", 0, 100, noteRows);
    queue().GetPreviousRanking("EventRanking1", 0, 100, noteRows);
    drain();
    clocks().simulateWall(kTestDate + std::chrono::days(20));
    queue().UpdatePlayerStatistics("EventRanking1", 60, {}, /*eventId=*/4); // by a game that ran on into May
    queue().GetLeaderboardAroundPlayer("EventRanking1", 1, noteRows);
    queue().GetPrevLeaderboardAroundPlayer("EventRanking1", 1, noteRows);
    drain();
    EXPECT_THAT(log, ElementsAre("[1 90][2 40]", "", "", "[2 60]"));
}

TEST_F(RequestQueue, QuittingWaitsForTheQueueButNotForAFailedRequest) {
    queue().AddUserVirtualCurrency(1, kPaidCoins, note("first"));
    queue().AddUserVirtualCurrency(1, kPaidCoins, note("second"));
    queue().AddUserVirtualCurrency(1, kPaidCoins, note("third"));
    // The first two requests succeed and the third fails. `finishRequests` must return at that
    // point, as nobody is left to press retry, and the third callback does not run.
    faults().fail(1, ErrorCode::ServiceUnavailable, /*skip=*/2);
    finishRequests();
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(RequestQueue, TheInventoryCountRoutineEndsAfterEitherCallback) {
    const auto backend = BackendManager::Instance();
    const auto count = [&](const char* itemId) {
        Routine routine = backend->GetUserInventoryCount(
            itemId, [this](int uses) { log.push_back(std::to_string(uses)); }, noteFailure());
        // The first advance leaves the routine waiting for its request. The frame brings the
        // answer, and the second advance must report the end, whether the success or the failure
        // callback was called.
        EXPECT_FALSE(routine.advance());
        frames(1);
        EXPECT_TRUE(routine.advance());
    };
    queue().BuyItem("Stamina", "Stamina", 5, kFreeCoins, {});
    drain();
    count("Stamina");
    // An item that is not in the inventory counts as 0 and is not a failure.
    count("Skill001");
    faults().setOffline(true);
    count("Stamina");
    EXPECT_THAT(log, ElementsAre("5", "0", "ServiceUnavailable"));
}

/// As the window runs it: on the worker thread and the profile's file.
TEST_F(RequestQueue, ASaveQueuedAtQuittingIsThereAfterReconnecting) {
    connectToService({.simulated = false});
    userData().DownloadSaveData(true, true, true);
    finishRequests();
    userDto().gameMoney = 1234;
    // The upload has merely been queued here; `finishRequests` has to carry it out before the
    // connection is replaced.
    userData().UploadSaveData(true, false, false);
    finishRequests();

    // The local value is wiped, so 1234 can come back from the stored save alone.
    userDto().gameMoney = 0;
    connectToService({.simulated = true});
    userData().DownloadSaveData(true, false, false);
    drain();
    EXPECT_EQ(userDto().gameMoney, 1234);
}

class EventFetch : public RequestQueue {
protected:
    // The manager is built once and used again by later fetches, so a list that grew instead of
    // being replaced would show. The counter follows `GetEventData` alone; the full list is
    // fetched without a callback.
    void fetch() {
        if (!EventDataManager::Instance()) build([](Object& scene) { scene.child("Events").add<EventDataManager>(); });
        EventDataManager::Instance()->GetEventData([this] { ++fetches; });
        EventDataManager::Instance()->GetAllEventData();
        drain();
    }

    // The scripted answer goes to the next call, which is the one for the current event because
    // `fetch` queues it first. The full list still gets its real answer.
    void fetchAnswered(const std::string& value) {
        faults().answerWith(1, Json{{"code", 0}, {"result", {{"functionResult", {{"Value", value}}}}}}.dump());
        fetch();
    }

    int fetches = 0;
};

TEST_F(EventFetch, TheEventIsTheMonthsAndEachFetchReplacesTheList) {
    fetch();
    fetch();
    EXPECT_EQ(currentEvent().ID, 4);
    EXPECT_EQ(currentEvent().Banner, "Events/Banner_4");
    EXPECT_EQ(currentEvent().EnemyID[4], currentEvent().EnemyID[0] + 4);
    // Two fetches have run by now; a list that was added to would hold 24 events.
    EXPECT_EQ(EventDataManager::Instance()->eventAllData().size(), 12u);
    // The answer "-1" leaves the event of the month in place, unlike the bad data in the next
    // test.
    fetchAnswered("-1");
    EXPECT_EQ(currentEvent().ID, 4);
}

TEST_F(EventFetch, BadDataCountsAsNoEventAndTheGameGoesOn) {
    for (const char* value : {"", "{", "[]", R"({"ID": "4"})", R"({"ID": 99})", R"({"ID": 4, "GameRule": 7})"}) {
        // A good fetch comes first and sets event 4 again, so the 0 below must come from the bad
        // value. Six values with two fetches each make the 12 callbacks counted after the loop.
        fetch();
        fetchAnswered(value);
        EXPECT_EQ(currentEvent().ID, 0) << value;
    }
    EXPECT_EQ(fetches, 12);

    // The last argument skips the call for the current event, so this answer reaches the full
    // list. The unknown id 99 and the entry that is no object are dropped, and event 2 is kept.
    faults().answerWith(1, R"({"code": 0, "result": {"data": {"EventDatas": "[{\"ID\": 99}, 5, {\"ID\": 2}]"}}})", 1);
    fetch();
    EXPECT_THAT(EventDataManager::Instance()->eventAllData(), ElementsAre(testing::Field(&EventData::ID, 2)));

    faults().answerWith(1, R"({"code": 0, "result": {"error": "Broken"}})");
    fetch();
    queue().OnCancel();
    // The callback runs even when the request is cancelled, so a caller waiting for the event can
    // go on.
    EXPECT_EQ(fetches, 14);
}

} // namespace
} // namespace morvex
