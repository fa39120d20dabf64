#include "engine/net/network.hpp"
#include "support/engine_test.hpp"

#include <httplib.h>

#include <thread>

namespace morvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class NetworkTest : public EngineTest {
protected:
    NetworkTest() {
        using httplib::Request, httplib::Response;
        server.Get("/echo",
                   [](const Request& in, Response& out) { out.set_content(in.get_param_value("q"), "text/plain"); });
        server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo?q=there"); });
        server.Get("/silent", [this](const Request&, Response&) { released.wait(false); });
        origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~NetworkTest() override {
        released = true;
        released.notify_all();
        server.stop();
    }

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

    std::atomic<bool> released = false;
    httplib::Server server;
    std::string origin;
    std::jthread listener;
};

TEST_F(NetworkTest, FetchesEscapedTextAndFollowsRedirects) {
    EXPECT_EQ(get(origin + "/echo?q=" + escapeUrl("残業 a&b=+%#")).body, "残業 a&b=+%#");
    EXPECT_EQ(get(origin + "/moved").body, "there");
}

TEST_F(NetworkTest, EveryFailureIsAnAnswer) {
    EXPECT_THAT(get(origin + "/nothing").error, HasSubstr("404"));
    EXPECT_THAT(get(origin + "/echo?q=12345", {.maxBytes = 4}).error, HasSubstr("too large"));
    EXPECT_FALSE(get(origin + "/silent", {.timeout = 50ms}).ok());
    EXPECT_THAT(get("https://example.invalid/").error, HasSubstr("unreachable"));
    for (const std::string address :
         {"file:///etc/passwd", "", "http://", "http://a@127.0.0.1/", "http://127.0.0.1/\r\nX: y"})
        EXPECT_THAT(get(address).error, HasSubstr("not an http")) << address;

    EXPECT_TRUE(network().isReachable());
    network().setOffline(true);
    EXPECT_FALSE(network().isReachable());
    EXPECT_THAT(get(origin + "/echo").error, HasSubstr("unreachable"));
}

TEST_F(NetworkTest, AnAnswerIsDroppedWithItsOwnerAndATransferCanBeBrokenOff) {
    Object& owner = scenes().active().child("Owner");
    network().get(owner, "https://example.invalid/", [] { ADD_FAILURE() << "the owner is gone"; });
    owner.destroy();
    scenes().endFrame();
    frames(2);

    const HttpTransfer neverAnswered(origin + "/silent", {.timeout = 20min});
}

TEST_F(NetworkTest, OpensOnlyWebPages) {
    network().openWebPage("https://example.invalid/intent?text=a");
    network().openWebPage("file:///bin/sh");
    EXPECT_THAT(network().takeOpenedPages(), ElementsAre("https://example.invalid/intent?text=a"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("file:///bin/sh")));
}

} // namespace
} // namespace morvex
