/*
 * Exercises the HTTP client against servers on this machine, and the resolving of addresses
 * without any network. Fixture tests send requests through network() and run frames until the
 * callback has the answer; the HttpTransfer tests skip the scene and block in take(), or destroy a
 * transfer midway. The fixture's handlers run on server threads and meet the test through atomic
 * flags, which its destructor raises so that no handler is left waiting when the server stops.
 */
#include "engine/net/network.hpp"
#include "support/certificate.hpp"
#include "support/engine_test.hpp"
#include "support/hostile_server.hpp"
#include "support/silent_names.hpp"

#include <httplib.h>

#include <csignal>
#include <thread>

namespace morvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Serves on a free port of the loopback while it lasts.
class Serving {
public:
    // Binding comes first and by itself, so the port is known before the listening thread starts.
    explicit Serving(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // listen_after_bind() blocks until the server stops, hence the thread. The constructor
        // returns only once the server runs, so the first request finds it and the later stop()
        // has something to end.
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind() return. The jthread is then joined as a member, and that join
    // would wait forever without the stop.
    ~Serving() { server_.stop(); }

    int port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    std::jthread listener_;
};

class NetworkTest : public EngineTest {
protected:
    // The members are built before this body, so the server is already listening while the routes
    // are added. No request is sent until the test itself runs.
    NetworkTest() {
        using httplib::Request, httplib::Response;
        // A server that writes to a client that is gone would otherwise end the test.
        std::signal(SIGPIPE, SIG_IGN);
        server.Get("/echo",
                   [](const Request& in, Response& out) { out.set_content(in.get_param_value("q"), "text/plain"); });
        server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo?q=there"); });
        // Occupies a server thread until the fixture's destructor sets the flag, so for the client
        // only its own timeout ends the wait.
        server.Get("/silent", [this](const Request&, Response&) { released.wait(false); });
        // Sends nothing until the test lets it, and then finds out whether the client is still there.
        server.Get("/held", [this](const Request&, Response& out) {
            // Runs on a server thread in three steps: held tells the test that the request has
            // arrived, sending holds back the first byte, then one byte a millisecond goes out
            // until a write fails or the test is over.
            out.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                held = true;
                sending.wait(false);
                while (!released && sink.write(".", 1)) std::this_thread::sleep_for(1ms);
                // Still unreleased here means that the loop ended on a failed write, so the client
                // had closed the connection.
                clientLeft = !released;
                return false;
            });
        });
        // Reads elsewhere when the request comes in, as the redirect needs the port the server was
        // given.
        server.Get("/away", [this](const Request&, Response& out) { out.set_redirect(elsewhere + "/echo?q=away"); });
        server.Get("/up", [](const Request& in, Response& out) {
            // The parameter carries the port of the TLS server, which only the test that starts
            // one knows.
            out.set_redirect(fmt::format("https://127.0.0.1:{}/echo?q=up", in.get_param_value("to")));
        });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server.Get("/deep/down", [](const Request&, Response& out) { out.set_redirect("../echo?q=up%20a%20level"); });
        // The redirect is a query alone, so it must keep the path: /paged leads to /paged?page=2,
        // which answers "2".
        server.Get("/paged", [](const Request& in, Response& out) {
            in.has_param("page") ? out.set_content(in.get_param_value("page"), "text/plain")
                                 : out.set_redirect("?page=2");
        });
    }
    // This body runs before the members are destroyed, so blocked handlers return before Serving
    // stops and joins. With released set first, a held handler that wakes up on sending writes
    // nothing more. The notification is needed because a waiting thread need not notice the new
    // value by itself.
    ~NetworkTest() override {
        for (auto* flag : {&released, &sending}) {
            *flag = true;
            flag->notify_all();
        }
    }

    // Turns the callback into a return value. The callback may refer to the local answer because
    // the loop does not leave before it is filled, which also means that a request without an
    // answer would hang the test here.
    HttpAnswer get(const std::string& address, HttpLimits limits = {}) {
        std::optional<HttpAnswer> answer;
        network().get(
            scenes().active(), address, [&](const HttpAnswer& arrived) { answer = arrived; }, limits);
        EXPECT_FALSE(answer) << "answers come in a later frame";
        while (!answer) {
            std::this_thread::sleep_for(1ms);
            frames(1);
        }
        return *answer;
    }

    // Written and read by both the test and the server threads, hence atomic. They stand before
    // the server so that they outlive its handlers.
    std::atomic<bool> released = false;
    std::atomic<bool> held = false;
    std::atomic<bool> sending = false;
    std::atomic<bool> clientLeft = false;
    httplib::Server server;
    // Declared after the server, so it is destroyed first: listening ends while the server still
    // exists. The addresses below need its port.
    Serving serving{server};
    std::string origin = fmt::format("http://127.0.0.1:{}", serving.port());
    // This machine too, but the reach rule knows it only by its plain spellings, so here it stands for another
    // machine without one being reached.
    std::string elsewhere = fmt::format("http://127.1:{}", serving.port());
};

TEST_F(NetworkTest, FetchesEscapedTextAndFollowsRedirects) {
    // Without escaping, the & would end the parameter, the # would cut off the query and the +
    // would be read as a space.
    EXPECT_EQ(get(origin + "/echo?q=" + escapeUrl("残業 a&b=+%#")).body, "残業 a&b=+%#");
    EXPECT_EQ(get(origin + "/moved").body, "there");
    EXPECT_EQ(get(origin + "/deep/down").body, "up a level");
    EXPECT_EQ(get(origin + "/paged").body, "2");
}

TEST(WebAddress, ResolvesAReferenceAsRfc3986Does) {
    // The last segment of the base gives way to the reference: "../g" turns /b/c/d;p into
    // /b/c/../g and so into /b/g. Steps above the root are dropped, which is why "../../../g"
    // still gives /g.
    const auto base = WebAddress::parse("http://a/b/c/d;p?q");
    ASSERT_TRUE(base);
    // The examples of RFC 3986, 5.4.1 and 5.4.2.
    const std::pair<std::string_view, std::string_view> resolved[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
    };
    // The strict reading is expected: "http:g" has a scheme, so it stays as it is although the
    // base has the same one.
    for (const auto& [reference, expected] : resolved) EXPECT_EQ(base->resolve(reference), expected) << reference;
    // A base with no path of its own, as an address of a host alone is read.
    EXPECT_EQ(WebAddress::parse("https://a:8443")->resolve("ok?x#y"), "https://a:8443/ok?x#y");
    // A redirect as long as the head that brings it.
    const std::string path(60'000, 'x');
    // The reference is 120,001 characters long and has to come through whole.
    EXPECT_EQ(base->resolve(path + "?" + path), "http://a/b/c/" + path + "?" + path);
    EXPECT_EQ(base->resolve("https://b/" + path), "https://b/" + path);
}

TEST_F(NetworkTest, EveryFailureIsAnAnswer) {
    EXPECT_THAT(get(origin + "/nothing").error, HasSubstr("404"));
    // The body has five bytes, one more than allowed.
    EXPECT_THAT(get(origin + "/echo?q=12345", {.maxBytes = 4}).error, HasSubstr("too large"));
    EXPECT_FALSE(get(origin + "/silent", {.timeout = 50ms}).ok());
    // The .invalid domain is reserved and never resolves, so this needs no network.
    EXPECT_THAT(get("https://example.invalid/").error, HasSubstr("unreachable"));
    // In turn: another scheme, nothing at all, no host, a user name before the host, and a line
    // break that would start a new header line.
    for (const std::string address :
         {"file:///etc/passwd", "", "http://", "http://a@127.0.0.1/", "http://127.0.0.1/\r\nX: y"})
        EXPECT_THAT(get(address).error, HasSubstr("not an http")) << address;

    EXPECT_TRUE(network().isReachable());
    // The server goes on running, so the failure below comes from the switch alone.
    network().setOffline(true);
    EXPECT_FALSE(network().isReachable());
    EXPECT_THAT(get(origin + "/echo").error, HasSubstr("unreachable"));
}

TEST_F(NetworkTest, ARedirectLeadsOnlyWhereTheRequestItselfMayGoAndNeverFromHttpsToHttp) {
    const LoopbackCertificate certificate;
    // Has to come before the first request to the TLS server, whose certificate would not be
    // accepted otherwise.
    certificate.trust();
    httplib::SSLServer secure(certificate.certificate().c_str(), certificate.key().c_str());
    secure.Get("/echo", [](const httplib::Request& in, httplib::Response& out) {
        out.set_content(in.get_param_value("q"), "text/plain");
    });
    secure.Get("/down",
               [&](const httplib::Request&, httplib::Response& out) { out.set_redirect(origin + "/echo?q=1"); });
    // Declared after the server it listens for, so that it stops first.
    const Serving servingSecurely(secure);
    const std::string secureOrigin = fmt::format("https://127.0.0.1:{}", servingSecurely.port());

    EXPECT_EQ(get(secureOrigin + "/echo?q=safe").body, "safe");
    // From http up to https is allowed; the way down is among the refused cases below.
    EXPECT_EQ(get(fmt::format("{}/up?to={}", origin, servingSecurely.port())).body, "up");
    // Asked for directly, the other machine counts as unreachable. The same host behind the /away
    // redirect gives "may not go" instead.
    EXPECT_THAT(get(elsewhere + "/echo?q=away").error, HasSubstr("unreachable"));
    const std::pair<std::string, std::string> refused[] = {
        {origin + "/away", "may not go"}, {secureOrigin + "/down", "may not go"}, {origin + "/loop", "too many"}};
    for (const auto& [address, why] : refused) {
        const HttpAnswer answer = get(address);
        // If a redirect was followed after all, the body tells where it ended: "away" or "1".
        EXPECT_THAT(answer.error, HasSubstr(why)) << address << " led to " << answer.body;
    }
}

TEST_F(NetworkTest, AnAnswerIsDroppedWithItsOwnerAndATransferCanBeBrokenOff) {
    Object& owner = scenes().active().child("Owner");
    // A call after the owner's end fails the test. The two frames below give a late answer its
    // chance to arrive.
    network().get(owner, "https://example.invalid/", [] { ADD_FAILURE() << "the owner is gone"; });
    owner.destroy();
    scenes().endFrame();
    frames(2);

    {
        // With twenty minutes to go, only the destructor can end this transfer. The loop waits
        // until the handler has started, so a running exchange is broken off and not one that
        // never began.
        const HttpTransfer neverAnswered(origin + "/held", {.timeout = 20min});
        while (!held) std::this_thread::yield();
    }
    // Set only after the transfer is gone, so that every byte goes to a closed connection. The
    // first writes may still succeed, so the handler keeps trying.
    sending = true;
    sending.notify_all();
    // Bounds the wait, so that a transfer that lives on fails the test and does not hang it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!clientLeft && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(clientLeft) << "the transfer went on after it was destroyed";
}

TEST(HttpTransfer, AHostileServerGetsNoMoreThanItsLimitAndItsTime) {
    // A body may have 1,048,576 bytes.
    constexpr HttpLimits kLimits{.timeout = 5s, .maxBytes = 1 << 20};
    constexpr auto kMargin = 10s; // for a busy machine
    for (const Hostility& hostility : hostilities()) {
        const HostileServer server(hostility);
        const MemoryPeak memory;
        const auto start = std::chrono::steady_clock::now();
        const HttpAnswer answer = HttpTransfer(server.origin() + "/", kLimits).take();
        // A server that pauses between its pieces runs into the time, one that sends without a
        // pause reaches the size limit first.
        EXPECT_THAT(answer.error, HasSubstr(hostility.pause > 0s ? "timed out" : "too large")) << hostility.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLimits.timeout + kMargin) << hostility.name;
        // 32 MiB is 32 times the body limit: room for buffers, but not for a client that stores
        // whatever is sent.
        EXPECT_LT(memory.grownBytes(), 32 << 20) << hostility.name;
    }
}

TEST(HttpTransfer, SkipsInterimAnswersWithinTheLimitAndTimeOfTheExchange) {
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    const std::string hints = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n";
    // The text is looked for in the body if the answer is ok and in the error if not, so one
    // column serves both outcomes.
    const struct {
        Hostility server;
        std::string_view bodyOrError;
    } cases[] = {
        {{.name = "an early hint", .opening = hints + ok}, "ok"},
        {{.name = "several interim answers",
          .opening = "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n" + hints + hints + ok},
         "ok"},
        {{.name = "a switch of protocols", .opening = "HTTP/1.1 101 Switching Protocols\r\n\r\n" + ok},
         "switched protocols"},
        {{.name = "interim heads past the bound", .filler = hints}, "too large"},
        {{.name = "interim heads that trickle past the time", .filler = "HTTP/1.1 100 Continue\r\n\r\n", .pause = 10ms},
         "timed out"},
    };
    // The time covers the whole exchange. The trickling server sends something every 10 ms, so a
    // limit on each single read would never run out. Its heads have 25 bytes, and some 200 of them
    // in two seconds make 5,000, far below the size limit.
    constexpr HttpLimits kLimits{.timeout = 2s, .maxBytes = 1 << 20};
    for (const auto& [hostility, bodyOrError] : cases) {
        const HostileServer server(hostility);
        const auto start = std::chrono::steady_clock::now();
        const HttpAnswer answer = HttpTransfer(server.origin() + "/", kLimits).take();
        EXPECT_THAT(answer.ok() ? answer.body : answer.error, HasSubstr(bodyOrError)) << hostility.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLimits.timeout + 1s) << hostility.name;
    }
}

TEST(HttpTransfer, ANameThatNeverResolvesTakesOnlyItsTimeAndABreakOffEndsItAtOnce) {
    using Clock = std::chrono::steady_clock;
    // Runs with one name server and with three, because the time must not grow with the number of
    // servers that stay silent.
    for (const int count : {1, 3}) {
        const SilentNameServers servers(count);
        if (servers.unusable()) GTEST_SKIP() << *servers.unusable();
        const auto whyNot = servers.runInside([&] {
            constexpr HttpLimits kLimits{.timeout = 2s};
            auto start = Clock::now();
            const HttpAnswer answer = HttpTransfer("https://somename.test/", kLimits).take();
            const auto failedAfter = Clock::now() - start;
            EXPECT_THAT(answer.error, HasSubstr("timed out")) << count;
            // The lower bound shows that the transfer really waited: failing at once would mean
            // that the lookup was refused, not left unanswered.
            EXPECT_GT(failedAfter, kLimits.timeout - 100ms) << count;
            EXPECT_LT(failedAfter, kLimits.timeout + 1s) << count;
            // Without a query the timings above would prove nothing about names. A failed ASSERT
            // leaves only this lambda, not the test.
            ASSERT_GT(servers.queries(), 0) << "the name servers were never asked";

            std::optional<HttpTransfer> waiting(std::in_place, "https://somename.test/", HttpLimits{.timeout = 20min});
            // A count that rises past this one shows that a lookup is under way when the transfer
            // is destroyed. The loop gives up after five seconds.
            const int asked = servers.queries();
            for (const auto end = Clock::now() + 5s; servers.queries() == asked && Clock::now() < end;)
                std::this_thread::sleep_for(1ms);
            start = Clock::now();
            // The destructor has to return within 200 ms although the name is still unresolved and
            // the timeout is twenty minutes.
            waiting.reset();
            EXPECT_LT(Clock::now() - start, 200ms) << count;
        });
        // GTEST_SKIP returns from the function it stands in, so it has to be out here to end the
        // test.
        if (whyNot) GTEST_SKIP() << *whyNot;
    }
}

TEST_F(NetworkTest, OpensOnlyWebPages) {
    network().openWebPage("https://example.invalid/intent?text=a");
    // Is not opened but reported, with its address in the problem.
    network().openWebPage("file:///bin/sh");
    EXPECT_THAT(network().takeOpenedPages(), ElementsAre("https://example.invalid/intent?text=a"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("file:///bin/sh")));
}

} // namespace
} // namespace morvex
