// What one peer on the network can do to a real server: each peer speaks from a loopback address of its own, as
// another machine would.

#include "service/client/client.hpp"
#include "service/core/callers.hpp"
#include "service/core/game_service.hpp"
#include "service/protocol.hpp"
#include "service/test_data.hpp"
#include "support/server_process.hpp"
#include "support/service_player.hpp"
#include "support/temp_folder.hpp"

#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace morvex::service {
namespace {

using enum ErrorCode;
using namespace std::chrono_literals;

/// One connection to the server, from `from`.
class Peer {
public:
    Peer(const ServerProcess& server, const std::string& from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 10}; // a safety net only: the server is expected to act well within it
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { ::close(socket_); }

    /// False once the server has hung up.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    bool hungUp() {
        char byte;
        const ssize_t got = ::recv(socket_, &byte, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN);
    }

    /// Waits for the server to hang up, and gives what it said.
    std::string hear() {
        std::string heard;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) heard.append(buffer, got);
        return heard;
    }

private:
    int socket_;
};

/// A call as the game makes it, from `from`.
Json call(const ServerProcess& server, const std::string& from, const Json& request) {
    Peer peer(server, from);
    const std::string body = request.dump();
    peer.send(fmt::format("POST /call HTTP/1.1\r\nHost: morvex\r\nContent-Type: application/json\r\n"
                          "Content-Length: {}\r\n\r\n{}",
                          body.size(), body));
    const std::string heard = peer.hear();
    const auto start = heard.find("\r\n\r\n");
    return start == heard.npos ? Json() : Json::parse(heard.substr(start + 4), nullptr, false);
}

ErrorCode logIn(const ServerProcess& server, const std::string& from, const std::string& device) {
    const Json login = {{"operation", "LoginWithDevice"},
                        {"arguments", {{"deviceId", device}, {"createAccount", true}}}};
    return call(server, from, login).value("code", ServiceUnavailable);
}

ErrorCode logIn(const ServerProcess& server, const std::string& from, const std::string& email,
                const std::string& password) {
    const Json login = {{"operation", "LoginWithEmailAddress"},
                        {"arguments", {{"email", email}, {"password", password}}}};
    return call(server, from, login).value("code", ServiceUnavailable);
}

constexpr std::size_t kFlood = 64 << 20;

/// Sends `start`, then `filler` over and over up to `most` bytes, and gives how many it sent before the server hung up.
std::size_t flood(Peer& peer, const std::string& start, std::string_view filler, std::size_t most = kFlood) {
    std::string block;
    while (block.size() < (64 << 10)) block += filler;
    std::size_t sent = 0;
    if (peer.send(start)) {
        while (sent < most && peer.send(block)) sent += block.size();
    }
    return sent;
}

/// The most memory that the process has held, in MB.
int peakMegabytes(const ServerProcess& server) {
    std::ifstream status(fmt::format("/proc/{}/status", server.pid()));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
    return -1;
}

class Withstanding : public testing::Test {
protected:
    std::unique_ptr<ServerProcess> start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.end(), {"--data", kTestData});
        return std::make_unique<ServerProcess>(folder.path() / fmt::format("db{}", ++servers), arguments);
    }

    TempFolder folder;
    int servers = 0;
};

TEST_F(Withstanding, AFloodOfHeadersIsCutOffWithinAFewKilobytes) {
    const auto server = start();
    const int before = peakMegabytes(*server);
    for (const char* line : {"aaaaaaaa\r\nX-Many: ", "aaaaaaaa"}) {
        Peer peer(*server, "127.0.1.1");
        EXPECT_LT(flood(peer, "POST /call HTTP/1.1\r\nHost: morvex\r\nX-Long: ", line), kFlood) << line;
        EXPECT_TRUE(peer.hear().starts_with("HTTP/1.1 431 ")) << line;
    }
    EXPECT_LT(peakMegabytes(*server) - before, 32);
    EXPECT_EQ(logIn(*server, "127.0.1.1", "device"), Success);
}

TEST_F(Withstanding, AChunkedBodyIsRefusedBeforeItsChunkLinesAreRead) {
    const auto server = start();
    const std::string head = "POST /call HTTP/1.1\r\nHost: morvex\r\nTransfer-Encoding: chunked\r\n\r\n";
    const int before = peakMegabytes(*server);
    for (const char* start : {"1;", "0\r\nX-Trailer: "}) {
        Peer peer(*server, "127.0.1.5");
        EXPECT_LT(flood(peer, head + start, "aaaaaaaa"), kFlood) << start;
        EXPECT_TRUE(peer.hear().starts_with("HTTP/1.1 411 ")) << start;
    }
    EXPECT_LT(peakMegabytes(*server) - before, 32);
    EXPECT_EQ(logIn(*server, "127.0.1.5", "device"), Success);
}

// A coding other than chunked, last or alone, leaves a body whose length a proxy and the server may read apart.
TEST_F(Withstanding, ABodyFramedByAnotherCodingThanChunkedIsRefusedBeforeItIsRead) {
    const auto server = start({"--request-ms", "2000"});
    const std::pair<const char*, const char*> framings[] = {
        {"Transfer-Encoding: gzip\r\nContent-Length: 10", "400"},
        {"Transfer-Encoding: chunked, gzip\r\nContent-Length: 10", "400"},
        {"Transfer-Encoding: xchunked\r\nContent-Length: 10", "400"},
        {"Transfer-Encoding: gzip", "400"},
        {"Content-Length: 10\r\nTransfer-Encoding: identity", "400"},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip", "400"},
        {"Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked", "411"},
        {"Transfer-Encoding: gzip, chunked", "411"},
        {"Transfer-Encoding: chunked", "411"},
    };
    for (const auto& [framing, status] : framings) {
        Peer peer(*server, "127.0.1.6");
        const auto start = std::chrono::steady_clock::now();
        // The body is never sent: an answer that waits for it comes only when the request's time is up, empty.
        peer.send(fmt::format("POST /call HTTP/1.1\r\nHost: morvex\r\n{}\r\n\r\n", framing));
        EXPECT_TRUE(peer.hear().starts_with(fmt::format("HTTP/1.1 {} ", status))) << framing;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << framing;
    }
    EXPECT_EQ(logIn(*server, "127.0.1.6", "device"), Success);
}

TEST_F(Withstanding, ARequestHasLimitedTime) {
    const auto server = start({"--request-ms", "1000"});
    Peer slow(*server, "127.0.1.2");
    ASSERT_TRUE(slow.send("POST /call HTTP/1.1\r\nX-Slow: "));
    int bytes = 0;
    // A byte every 100 ms is enough to keep an idle time-out from ever striking.
    for (; bytes < 50 && slow.send("a") && !slow.hungUp(); ++bytes) std::this_thread::sleep_for(100ms);
    EXPECT_LT(bytes, 50);
    EXPECT_EQ(logIn(*server, "127.0.1.2", "device"), Success);
}

TEST_F(Withstanding, OneAddressHoldsAFewConnectionsAndTheOthersAreServed) {
    const auto server = start();
    std::vector<std::unique_ptr<Peer>> held;
    for (int connection = 0; connection < 8; ++connection) {
        held.push_back(std::make_unique<Peer>(*server, "127.0.1.3"));
        held.back()->send("POST /call HTTP/1.1\r\n");
    }
    for (int connection = 0; connection < 4; ++connection) {
        Peer more(*server, "127.0.1.3");
        more.send("POST /call HTTP/1.1\r\n");
        EXPECT_EQ(more.hear(), "") << "turned away at once";
    }
    for (auto& peer : held) EXPECT_FALSE(peer->hungUp()) << "the first ones are still there";
    EXPECT_EQ(logIn(*server, "127.0.1.4", "device"), Success);
}

TEST_F(Withstanding, AnAddressMakesAFewAccountsAMinute) {
    const auto server = start();
    for (int account = 0; account < 10; ++account)
        EXPECT_EQ(logIn(*server, "127.0.2.1", fmt::format("device {}", account)), Success);
    EXPECT_EQ(logIn(*server, "127.0.2.1", "one more device"), TooManyRequests);
    EXPECT_EQ(logIn(*server, "127.0.2.1", "device 0"), Success) << "an account made before logs in";
    EXPECT_EQ(logIn(*server, "127.0.2.2", "one more device"), Success);
}

TEST(Callers, AnIpv6AddressCountsByItsSlash64AndAMappedOr6to4OneAsItsIpv4Address) {
    const std::pair<const char*, const char*> callers[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2002:cb00:7107::1", "203.0.113.7"},
        {"2002:cb00:7107:ffff:1:2:3:4", "203.0.113.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, caller] : callers) EXPECT_EQ(callerOf(address), caller) << address;
}

TEST(Callers, AnIpv6CallerCountsUnderItsSlash56AndSlash48Too) {
    const PrefixShares shares{.slash56 = 3, .slash48 = 7};
    const auto keys = [&](const char* address) {
        std::vector<std::string> found;
        for (const auto& [key, share] : keysOf(callerOf(address), shares))
            found.push_back(fmt::format("{} {}", key, share));
        return found;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys("2001:db8:1:2ff::1"), (Keys{"2001:db8:1:2ff::/64 1", "2001:db8:1:200::/56 3", "2001:db8:1::/48 7"}));
    EXPECT_EQ(keys("2001:db8:1:ff00:1::"),
              (Keys{"2001:db8:1:ff00::/64 1", "2001:db8:1:ff00::/56 3", "2001:db8:1::/48 7"}));
    EXPECT_EQ(keys("2002:cb00:7107::1"), (Keys{"203.0.113.7 1"}));
    EXPECT_EQ(keys("::ffff:203.0.113.7"), (Keys{"203.0.113.7 1"}));
    EXPECT_EQ(keys(""), Keys{});
}

// The loopback has one IPv6 address, and only root can give it more, so the service is told of these peers as the
// server would tell it.
TEST(Callers, TheAddressesOfASlash64MakeTheAccountsOfOne) {
    const auto now = std::chrono::system_clock::now();
    GameService service(":memory:", Content::load(kTestData), {.wallClock = [now] { return now; }});
    const auto logIn = [&](const std::string& peer, const std::string& device) {
        const Json login = {{"operation", "LoginWithDevice"},
                            {"arguments", {{"deviceId", device}, {"createAccount", true}}}};
        return Json::parse(service.answer(login.dump(), peer)).at("code").get<ErrorCode>();
    };
    int made = 0;
    for (int host = 1; host <= 6; ++host)
        for (int account = 0; account < 10; ++account)
            made += logIn(fmt::format("2001:db8:0:1::{:x}", host), fmt::format("{} {}", host, account)) == Success;
    EXPECT_EQ(made, 10);
    EXPECT_EQ(logIn("2001:db8:0:2::1", "another /64"), Success);

    for (int account = 0; account < 10; ++account)
        EXPECT_EQ(logIn(account % 2 ? "192.0.2.1" : "::ffff:192.0.2.1", fmt::format("v4 {}", account)), Success);
    EXPECT_EQ(logIn("192.0.2.1", "v4 more"), TooManyRequests);
}

TEST_F(Withstanding, PasswordsAreCheckedBesideOtherCalls) {
    const auto server = start();
    constexpr int kGuessers = 12, kGuesses = 20;
    std::atomic<int> checked = 0, asked = 0, finished = 0;
    std::atomic<bool> done = false;
    std::vector<std::jthread> guessers;
    for (int guesser = 0; guesser < kGuessers; ++guesser) {
        guessers.emplace_back([&, guesser] {
            const std::string from = fmt::format("127.0.3.{}", guesser + 1);
            for (int guess = 0; guess < kGuesses && !done; ++guess) {
                ++asked;
                checked += logIn(*server, from, fmt::format("{}.{}@example.com", guesser, guess), "wrong password") ==
                           InvalidEmailOrPassword;
            }
            ++finished;
        });
    }
    while (checked == 0 && finished < kGuessers) std::this_thread::sleep_for(1ms);
    ASSERT_GT(checked, 0);
    const int before = checked;
    EXPECT_EQ(logIn(*server, "127.0.3.100", "device"), Success);
    const int during = checked - before;
    done = true;
    guessers.clear();
    // Had the passwords been checked under the service's lock, the login would have waited for each guess before it.
    EXPECT_LE(during, 3) << asked << " asked";
}

TEST_F(Withstanding, AGuesserIsStoppedForAWhile) {
    const auto server = start({"--password-failures-per-address", "8"});
    auto transport = openTransport(server->address(), "");
    const Player aoi(*transport, "device of aoi");
    aoi.call("AddUsernamePassword", {{"username", aoi.id}, {"email", "aoi@example.com"}, {"password", "open sesame"}});
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(logIn(*server, "127.0.4.1", "aoi@example.com", "open barley"), InvalidEmailOrPassword);
    EXPECT_EQ(logIn(*server, "127.0.4.1", "AOI@example.com", "open sesame"), TooManyRequests)
        << "the guesser waits for the e-mail";
    EXPECT_EQ(logIn(*server, "127.0.4.10", "AOI@example.com", "open sesame"), Success) << "and its owner doesn't";

    for (int guess = 0; guess < 8; ++guess)
        EXPECT_EQ(logIn(*server, "127.0.4.20", fmt::format("{}@example.com", guess), "open barley"),
                  InvalidEmailOrPassword);
    EXPECT_EQ(logIn(*server, "127.0.4.20", "ren@example.com", "open barley"), TooManyRequests) << "the address waits";
}

TEST_F(Withstanding, OneAddressCantHoldThePasswordChecksFromAnother) {
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "logging itself in" : "registering with a name not its own");
        const auto server = start();
        auto transport = openTransport(server->address(), "");
        const Player hog(*transport, "device of hog"), aoi(*transport, "device of aoi"),
            ren(*transport, "device of ren");
        for (const Player* player : {&aoi, &ren})
            player->call(
                "AddUsernamePassword",
                {{"username", player->id}, {"email", player->id + "@example.com"}, {"password", "open sesame"}});
        const Json credentials = {{"email", "hog@example.com"}, {"password", "open sesame"}};
        Json registration = credentials;
        registration["username"] = registered ? hog.id : aoi.id;
        Json attack = {{"operation", "AddUsernamePassword"}, {"token", hog.token}, {"arguments", registration}};
        if (registered) {
            hog.call("AddUsernamePassword", registration);
            attack = {{"operation", "LoginWithEmailAddress"}, {"arguments", credentials}};
        }

        std::atomic<int> answered = 0;
        std::atomic<bool> done = false;
        std::vector<std::jthread> hogs;
        for (int connection = 0; connection < 4; ++connection) {
            hogs.emplace_back([&] {
                for (; !done; ++answered) {
                    call(*server, "127.0.5.1", attack);
                    std::this_thread::sleep_for(5ms); // enough to spare the ports, too little to free a check
                }
            });
        }
        while (answered < 4) std::this_thread::sleep_for(1ms);
        int served = 0;
        for (int login = 0; login < 10; ++login) {
            const Player& player = login % 2 ? aoi : ren;
            served += logIn(*server, fmt::format("127.0.5.{}", login + 10), player.id + "@example.com",
                            "open sesame") == Success;
        }
        done = true;
        hogs.clear();
        EXPECT_GE(served, 9) << answered << " calls of the hog answered";
    }
}

TEST_F(Withstanding, DeepNestingIsRefusedBeforeItTakesMemory) {
    const auto server = start();
    const std::string body = std::string(kMaxRequestBytes / 2, '[') + std::string(kMaxRequestBytes / 2, ']');
    const std::string request =
        fmt::format("POST /call HTTP/1.1\r\nHost: morvex\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    const int before = peakMegabytes(*server);
    std::vector<std::unique_ptr<Peer>> peers;
    // As many as the server answers at once: a server that built their trees would hold them all together. More would
    // only add their bodies, which it must read, and twice over under the address sanitizer.
    for (int connection = 0; connection < 4; ++connection) {
        peers.push_back(std::make_unique<Peer>(*server, "127.0.6.1"));
        EXPECT_TRUE(peers.back()->send(request));
    }
    for (auto& peer : peers) EXPECT_TRUE(peer->hear().ends_with(errorAnswer(MalformedRequest)));
    EXPECT_LT(peakMegabytes(*server) - before, 32);
    EXPECT_EQ(logIn(*server, "127.0.6.2", "device"), Success);
}

/// A request of about a megabyte whose arguments are an array of `element`s.
std::string arrayOf(std::string_view element) {
    std::string body = R"({"operation": "Nothing", "arguments": [)";
    while (body.size() + element.size() + 2 < kMaxRequestBytes) (body += element) += ',';
    body.back() = ']';
    return body + '}';
}

TEST_F(Withstanding, AnArrayOfObjectsTakesLittleLongerThanOneOfNumbers) {
    const auto server = start();
    const auto post = [&](const std::string& body) {
        const auto start = std::chrono::steady_clock::now();
        Peer peer(*server, "127.0.6.3");
        peer.send(
            fmt::format("POST /call HTTP/1.1\r\nHost: morvex\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
        EXPECT_TRUE(peer.hear().ends_with(errorAnswer(UnknownOperation)));
        return std::chrono::steady_clock::now() - start;
    };
    const std::string numbers = arrayOf("0"), objects = arrayOf("{}");
    // The fastest of a few rounds, so that a busy machine doesn't decide.
    auto fastestNumbers = post(numbers), fastestObjects = post(objects);
    for (int round = 1; round < 5 && fastestObjects >= 4 * fastestNumbers; ++round) {
        fastestNumbers = std::min(fastestNumbers, post(numbers));
        fastestObjects = std::min(fastestObjects, post(objects));
    }
    EXPECT_LT(fastestObjects, 4 * fastestNumbers)
        << std::chrono::duration<double, std::milli>(fastestObjects).count() << " ms for the objects, "
        << std::chrono::duration<double, std::milli>(fastestNumbers).count() << " ms for the numbers";
}

TEST_F(Withstanding, ATokenServesThirtyDaysAndNotBeyondAPasswordAddedAfterIt) {
    auto server = start();
    auto transport = openTransport(server->address(), "");
    Player aoi(*transport, "device of aoi"), stale(*transport, "device of aoi");
    server->kill();
    SQLite::Database(folder.path() / "db1", SQLite::OPEN_READWRITE)
        .exec("UPDATE tokens SET issued = issued - 30 * 86400 WHERE id = (SELECT max(id) FROM tokens)");
    server = std::make_unique<ServerProcess>(folder.path() / "db1", std::vector<std::string>{"--data", kTestData});
    transport = openTransport(server->address(), "");
    aoi.transport = stale.transport = transport.get();
    EXPECT_EQ(stale.attempt("GetUserInventory", Json::object()), NotAuthenticated);
    EXPECT_EQ(aoi.attempt("GetUserInventory", Json::object()), Success) << "a moment younger";

    const Player thief(*transport, "device of aoi");
    aoi.call("AddUsernamePassword", {{"username", aoi.id}, {"email", "aoi@example.com"}, {"password", "open sesame"}});
    EXPECT_EQ(thief.attempt("GetUserInventory", Json::object()), NotAuthenticated);
    EXPECT_EQ(aoi.attempt("GetUserInventory", Json::object()), Success) << "the registering call's own token";
}

TEST(Server, SpeaksInTheClearOnlyOnTheLoopbackUnlessTold) {
    TempFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvex-server";
    const auto run = [&](const std::string& host) {
        const auto command =
            fmt::format("timeout 5 {} --db {} --data {} --port 0 --host {} 2>&1", program.string(),
                        (folder.path() / "db").string(), std::filesystem::path(kTestData).string(), host);
        std::string output;
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
        return output;
    };
    for (const char* host : {"0.0.0.0", "::"}) {
        const std::string refusal = run(host);
        EXPECT_TRUE(refusal.starts_with("morvex-server: ")) << refusal;
        EXPECT_NE(refusal.find("--cert"), refusal.npos) << refusal;
        EXPECT_NE(refusal.find("--plain-beyond-loopback"), refusal.npos) << refusal;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "db")) << "made before the refusal";
    }
    EXPECT_NO_THROW(ServerProcess(folder.path() / "db", {"--data", kTestData, "--host", "127.0.0.2"}));
}

} // namespace
} // namespace morvex::service
