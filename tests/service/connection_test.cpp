/*
 * Tests the path of a call from the client through a transport to the server and back, mostly
 * under failure: killed processes, refused certificates, damaged files, stalled networks and
 * malformed answers. Transports turn a request text into an answer text, and trouble on the way
 * arrives as an error code in that answer. The client queues calls and hands answers to their
 * callbacks in deliverAnswers(), which a game calls once a frame. Its pace decides whether the
 * exchange runs in the background, and closing it must still send what was queued within a bounded
 * time.
 */
#include "service/client/client.hpp"
#include "service/protocol.hpp"
#include "service/test_data.hpp"
#include "support/certificate.hpp"
#include "support/hostile_server.hpp"
#include "support/server_process.hpp"
#include "support/service_player.hpp"
#include "support/silent_names.hpp"
#include "support/temp_folder.hpp"

#include <fmt/format.h>

#include <atomic>
#include <ctime>
#include <fstream>
#include <semaphore>

namespace morvex::service {
namespace {

using enum ErrorCode;
using namespace std::chrono_literals;

const Json kDevice = {{"deviceId", "device"}, {"createAccount", true}};
// Each call adds exactly one coin, so the balance counts the calls that took effect.
const Json kOneCoin = {{"amount", 1}, {"currency", "MC"}};

TEST(Server, BeingKilledDuringWritesLosesNoAnsweredCall) {
    TempFolder folder;
    std::optional<ServerProcess> server(std::in_place, folder.path() / "db",
                                        std::vector<std::string>{"--data", kTestData});
    auto transport = openTransport(server->address(), "");
    Player player(*transport, "device");

    for (int round = 1; round <= 3; ++round) {
        const int before = player.balance("MC");
        // The id names the round and the call, such as 2-15, so that a retry can repeat the id of
        // the call it replaces.
        const auto callId = [round](int number) { return fmt::format("{}-{}", round, number); };
        std::atomic<int> answered = 0;
        std::atomic<bool> cutOff = false;
        // The writer stops at the first answer that isn't Success. As the counter rises only after
        // a success, it then holds the number of the call that was cut off.
        std::thread writer([&] {
            while (player.send("AddUserVirtualCurrency", kOneCoin, callId(answered))["code"] == Success) ++answered;
            // Frees the waiting loop if the writer ends early, which the assertion after the join
            // then reports.
            cutOff = true;
        });
        while (answered < 10 * round && !cutOff) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server->kill();
        // Joined before the player is used here again, and before an assertion can leave the test:
        // destroying a thread that is still joinable would end the program.
        writer.join();
        ASSERT_GE(answered, 10 * round);
        EXPECT_EQ(player.attempt("GetUserInventory", Json::object()), ServiceUnavailable);

        // Starts a new process on the same database, so the balance below comes from what the
        // killed one had stored.
        server.emplace(folder.path() / "db", std::vector<std::string>{"--data", kTestData});
        transport = openTransport(server->address(), "");
        // The player holds a plain pointer, and the transport it pointed to was destroyed by the
        // assignment above.
        player.transport = transport.get();
        // The call that was cut off may or may not have been written; its retry makes it count once.
        player.call("AddUserVirtualCurrency", kOneCoin, callId(answered));
        // If 12 calls were answered, numbers 0 to 11 count and the retry of number 12 adds one
        // more, whether or not its first attempt was stored: 13 in all.
        EXPECT_EQ(player.balance("MC"), before + answered + 1);
    }
}

TEST(Server, SpeaksTlsOnlyToClientsThatTrustItsCertificate) {
    TempFolder folder;
    const LoopbackCertificate certificate;
    const ServerProcess server(folder.path() / "db",
                               {"--data", kTestData, "--cert", certificate.certificate(), "--key", certificate.key()});
    const auto logIn = [&] {
        const Json request = {{"operation", "LoginWithDevice"}, {"arguments", kDevice}};
        // Opens a new transport for each log-in, so the second attempt starts without anything
        // kept from the refused one.
        return Json::parse(openTransport(server.address(), "")->exchange(request.dump()))["code"].get<ErrorCode>();
    };

    // A refused certificate must come back as a code, not as an exception.
    EXPECT_EQ(logIn(), ServiceUnavailable);
    certificate.trust();
    EXPECT_EQ(logIn(), Success);
}

TEST(Transport, ADamagedFileOrMissingContentIsReportedAndTheFileLeftAlone) {
    TempFolder folder;
    const std::string garbage(4096, 'x');
    // The temporary stream closes at the end of the statement, so all bytes are in the file before
    // it is opened as a database.
    std::ofstream(folder.path() / "db") << garbage;
    EXPECT_THROW(openTransport(folder.path() / "db", kTestData), std::runtime_error);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "db"), garbage.size());
    // The folder exists but holds no content, so a fresh database can't be filled from it.
    EXPECT_THROW(openTransport(folder.path() / "new", folder.path()), std::runtime_error);
    EXPECT_THROW(openTransport("ftp://example.com", kTestData), std::runtime_error);
}

TEST(Transport, AHostileServerCostsACallItsTimeAtMostAndTheGameNoMemory) {
    constexpr auto kMargin = std::chrono::seconds(10); // for a busy machine
    for (const Hostility& hostility : hostilities()) {
        const HostileServer server(hostility);
        const auto transport = openTransport(server.origin(), "");
        // The measurement starts after the transport is set up, so it covers the exchange and the
        // reading of its answer.
        const MemoryPeak memory;
        const auto start = std::chrono::steady_clock::now();
        const Json request = {{"operation", "LoginWithDevice"}, {"arguments", kDevice}};
        const Json answer = Json::parse(transport->exchange(request.dump()));
        EXPECT_EQ(answer["code"].get<ErrorCode>(), ServiceUnavailable) << hostility.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kMostCallTime + kMargin) << hostility.name;
        // The limit is 32 * 2^20 = 33,554,432 bytes, however much the server sends.
        EXPECT_LT(memory.grownBytes(), 32 << 20) << hostility.name;
    }
}

TEST(Client, AnswersComeInOrderOnALaterFrameAndBadOnesBecomeCodes) {
    auto transport = std::make_unique<FaultyTransport>(openTransport(":memory:", kTestData));
    // Taken before the move. The client then owns the transport, whose address stays the same, so
    // the reference holds as long as the client lives.
    FaultyTransport& faults = *transport;
    Client client(std::move(transport), Client::Pace::NextFrame);
    std::vector<ErrorCode> codes;
    const auto note = [&](ErrorCode code, const Json&) { codes.push_back(code); };

    client.send({"LoginWithDevice"}, kDevice, [&](ErrorCode code, const Json& result) {
        note(code, result);
        // A call sent from within a callback must wait for the next delivery; that is why its code
        // is missing from the first comparison and present in the second.
        client.send({"GetUserInventory"}, {}, note);
    });
    // The byte 0xff can't occur in UTF-8. The call must still get its answer in turn, as a code,
    // instead of throwing in send().
    client.send({"LoginWithDevice"}, {{"deviceId", "\xff"}}, note);
    EXPECT_TRUE(codes.empty());
    client.deliverAnswers();
    EXPECT_EQ(codes, std::vector({Success, MalformedRequest}));
    client.deliverAnswers();
    EXPECT_EQ(codes, std::vector({Success, MalformedRequest, NotAuthenticated}));

    // Nothing at all, no JSON, no object, a code that is a text, and an object without a result.
    for (const char* answer : {"", "<html>", "[]", R"({"code": "0"})", R"({"code": 0})"}) {
        faults.answerWith(1, answer);
        client.send({"LoginWithDevice"}, kDevice, note);
        client.deliverAnswers();
        EXPECT_EQ(codes.back(), MalformedAnswer) << answer;
    }
}

TEST(Client, InTheBackgroundAFrameNeverWaitsAndQuittingStillSends) {
    struct Gate {
        // Starts at zero, so each exchange blocks until the test releases it. The gate is declared
        // outside the client's block because the transport uses it until the client is gone.
        std::counting_semaphore<> open{0};
        int passed = 0;
    } gate;
    struct SlowTransport : Transport {
        Gate& gate;
        explicit SlowTransport(Gate& gate) : gate(gate) {}
        std::string exchange(const std::string&) override {
            gate.open.acquire();
            ++gate.passed;
            return R"({"code": 0, "result": {}})";
        }
    };

    int answers = 0;
    {
        Client client(std::make_unique<SlowTransport>(gate), Client::Pace::Background);
        for (int call = 0; call < 3; ++call) client.send({"Any"}, {}, [&](ErrorCode, const Json&) { ++answers; });
        // All three calls are still held at the gate, so this must return at once and deliver
        // nothing.
        client.deliverAnswers();
        EXPECT_EQ(answers, 0);
        gate.open.release();
        while (answers == 0) client.deliverAnswers();
        // Lets the last two calls through just before the client is destroyed. They are still
        // sent, so three pass, but no frame follows to deliver their answers, so the callback
        // count stays at one.
        gate.open.release(2);
    }
    EXPECT_EQ(gate.passed, 3);
    EXPECT_EQ(answers, 1);
}

TEST(Client, ClosingGivesTheCallsSentAShortGraceAndThenBreaksOffTheOneThatHangs) {
    using Clock = std::chrono::steady_clock;
    // Kept outside the transport, which dies with the client, so the numbers can be read
    // afterwards. They are atomic because calls may run on another thread.
    struct Counts {
        std::atomic<int> started = 0;
        std::atomic<bool> stopped = false;
    };
    // Each call waits on the network until the transport is stopped; later ones fail at once, as the real one does.
    struct Hanging : Transport {
        Counts& counts;
        explicit Hanging(Counts& counts) : counts(counts) {}
        std::string exchange(const std::string&) override {
            ++counts.started;
            // The five seconds only bound the test if stop() is never called; normally the flag
            // ends the wait within about a millisecond.
            for (const auto end = Clock::now() + 5s; !counts.stopped && Clock::now() < end;)
                std::this_thread::sleep_for(1ms);
            return errorAnswer(ServiceUnavailable);
        }
        void stop() override { counts.stopped = true; }
    };

    for (const auto pace : {Client::Pace::Background, Client::Pace::NextFrame}) {
        Counts counts;
        // Held in an optional so that reset() runs the destructor at a chosen moment, which can
        // then be timed.
        std::optional<Client> client(std::in_place, std::make_unique<Hanging>(counts), pace);
        for (int call = 0; call < 3; ++call) client->send({"Any"}, {}, [](ErrorCode, const Json&) {});
        client->close();
        auto start = Clock::now();
        // After close() even the pace that otherwise works within the frame must not wait here,
        // although the call in progress hangs.
        client->deliverAnswers();
        EXPECT_LT(Clock::now() - start, 100ms) << "a frame waited on the network";
        while (counts.started == 0) std::this_thread::sleep_for(1ms);
        // Timed only once a call has begun, so the destructor really has a hanging one to break
        // off.
        start = Clock::now();
        client.reset();
        const auto closing = Clock::now() - start;
        EXPECT_TRUE(counts.stopped);
        // The first call hangs until stop(); the other two begin after it and fail at once,
        // because the flag is already set.
        EXPECT_EQ(counts.started, 3) << "each call was still sent";
        EXPECT_LT(closing, Client::kCloseGrace + 300ms);
    }

    // A server that answers in time gets every call, and nothing is broken off.
    struct Prompt : Transport {
        Counts& counts;
        explicit Prompt(Counts& counts) : counts(counts) {}
        std::string exchange(const std::string&) override {
            std::this_thread::sleep_for(10ms);
            // Counted after the delay, unlike in Hanging, so the number stands for calls that were
            // completed.
            ++counts.started;
            return R"({"code": 0, "result": {}})";
        }
        void stop() override { counts.stopped = true; }
    };
    for (const auto pace : {Client::Pace::Background, Client::Pace::NextFrame}) {
        Counts counts;
        {
            Client client(std::make_unique<Prompt>(counts), pace);
            // No frame runs between sending and destruction, so it is the closing of the client
            // that has to get all three calls out.
            for (int call = 0; call < 3; ++call) client.send({"Any"}, {}, [](ErrorCode, const Json&) {});
        }
        EXPECT_EQ(counts.started, 3);
        EXPECT_FALSE(counts.stopped);
    }
}

TEST(Client, OverHttpACallThatWaitsOnANameServerEndsWithTheCloseAndAnInterimAnswerIsSkipped) {
    const std::string answer = R"({"code": 0, "result": {}})";
    // Two responses in one go: the 103 is interim and has no body, so the client must read on to
    // the 200, whose length covers the JSON.
    const HostileServer hinting({.name = "an early hint",
                                 .opening = fmt::format("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
                                                        "HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                                        answer.size(), answer)});
    std::optional<ErrorCode> code;
    Client client(openTransport(hinting.origin(), ""), Client::Pace::NextFrame);
    client.send({"Any"}, {}, [&](ErrorCode arrived, const Json&) { code = arrived; });
    client.deliverAnswers();
    client.deliverAnswers();
    EXPECT_EQ(code, Success);

    const SilentNameServers servers(3);
    if (servers.unusable()) GTEST_SKIP() << *servers.unusable();
    const auto whyNot = servers.runInside([&] {
        std::optional<Client> waiting(std::in_place, openTransport("https://somename.test:8443", ""),
                                      Client::Pace::Background);
        waiting->send({"Any"}, {}, [](ErrorCode, const Json&) {});
        // Waits until a name query has arrived, so that the close below happens during the lookup
        // and not before it.
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             servers.queries() == 0 && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        const auto start = std::chrono::steady_clock::now();
        waiting.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, Client::kCloseGrace + 300ms);
        // Without a query the quick close would prove nothing about a hanging lookup.
        EXPECT_GT(servers.queries(), 0);
    });
    // Skips only the second half; the interim answer has been checked by now.
    if (whyNot) GTEST_SKIP() << *whyNot;
}

/// The processor time that this thread has spent, which other work on the machine doesn't lengthen.
std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(Client, AnAnswerIsReadInTheBackgroundNotByTheFrameThatDeliversIt) {
    // 16 MB of small objects, the shape whose tree is largest for its bytes.
    std::string answer = R"({"code": 0, "result": {"leaderboard": [)";
    while (answer.size() < 16'000'000) answer += R"({"a": [1, 2], "b": {}}, )";
    // Each repeated row ends in a comma, so an empty object closes the array, followed by the
    // braces of the result and of the answer.
    answer += "{}]}}";
    struct Answering : Transport {
        // Refers to the text instead of copying 16 MB; the string is declared before the client
        // and so outlives it.
        const std::string& answer;
        explicit Answering(const std::string& answer) : answer(answer) {}
        std::string exchange(const std::string&) override { return answer; }
    };

    Client client(std::make_unique<Answering>(answer), Client::Pace::Background);
    // Also the sign that the answer has come: the loop below runs until it is no longer zero.
    std::size_t rows = 0;
    client.send({"GetLeaderboard"}, {},
                [&](ErrorCode code, const Json& result) {
                    EXPECT_EQ(code, Success);
                    rows = result.at("leaderboard").size();
                },
                {.elements = 100});
    std::chrono::nanoseconds delivering{};
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; rows == 0;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
        const auto before = threadTime();
        client.deliverAnswers();
        // Overwritten in each pass, so after the loop it holds the time of the one delivery that
        // brought the answer.
        delivering = threadTime() - before;
    }
    // The text holds about 667,000 rows of 24 bytes, but the limit given with the call lets 100
    // reach the callback.
    EXPECT_EQ(rows, 100);

    // Only now: the millions of small blocks that a whole tree frees would cost a later frame their tidying.
    const auto started = threadTime();
    ASSERT_TRUE(Json::parse(answer).is_object());
    const auto reading = threadTime() - started;
    // Delivery may take less than a twentieth of a full reading: if that takes 200 ms, the frame
    // must stay under 10 ms.
    EXPECT_LT(delivering * 20, reading) << "the frame spent " << delivering.count() << " ns, a reading takes "
                                        << reading.count() << " ns";
}

} // namespace
} // namespace morvex::service
