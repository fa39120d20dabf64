/*
 * Opens the transport to the service, hands it to the client and lets the player's saves travel
 * through the request queue. Once connected, each frame's event delivers the answers that have
 * come in, and an answer ends the request at the queue's head. A closing game has no further
 * frames to rely on, so the last function here delivers the answers itself.
 */
#include "backend/queue/connection.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/engine.hpp"
#include "engine/files/profile.hpp"
#include "engine/net/network.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {
namespace {

using namespace std::chrono_literals;
using Pace = service::Client::Pace;

/// The device id is the account, and each call carries it or a token: off this machine only TLS may carry them.
void refusePlainTextElsewhere(const std::string& location) {
    const auto address = WebAddress::parse(location);
    // A location that doesn't parse as a web address, such as a database file, passes, and so does
    // https to any machine.
    if (address && address->scheme == "http" && !address->isLoopback())
        throw std::runtime_error(location + ": a service on another machine is spoken to over https only");
}

std::unique_ptr<service::FaultyTransport> open(const ServiceConnection::Options& options) {
    refusePlainTextElsewhere(options.location);
    service::Sources sources{.dropSeed = options.seed};
    if (options.simulated) {
        // The clock is held by reference and read at each call, so the clocks must outlive the
        // transport.
        sources.wallClock = [&clock = clocks()] { return clock.wallNow(); };
        // The frames' real time, which a step of the simulated wall clock leaves alone.
        sources.steadyClock = [&clock = clocks()] {
            using Steady = std::chrono::steady_clock;
            // The clock counts in fractional seconds: with a nanosecond tick, 1.5 becomes
            // 1,500,000,000 ticks.
            return Steady::time_point(
                std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(clock.realNow())));
        };
    }
    const std::string location =
        options.location.empty() ? (profile().folder() / "service.db").string() : options.location;
    return std::make_unique<service::FaultyTransport>(service::openTransport(location, dataPath(), std::move(sources)));
}

class QueuedSaves final : public RemoteSaves {
public:
    void upload(Texts texts, std::function<void()> done) override {
        CommContoller::Instance()->UpdateUserData(std::move(texts), Permission::Private, std::move(done));
    }

    void download(std::vector<std::string> keys, std::function<bool(const Texts&)> accept,
                  std::function<void()> done) override {
        // An answer that `accept` turns down is a failed try, so `done` waits for a later one that
        // passes.
        CommContoller::Instance()->GetUserData(
            "", std::move(keys), [done = std::move(done)](const Texts&) { invokeIfSet(done); }, std::move(accept));
    }
};

} // namespace

ServiceConnection::ServiceConnection(const Options& options)
    : ServiceConnection(open(options), options.simulated ? Pace::NextFrame : Pace::Background) {}

// `faults_` must be declared before `client_`: members are initialised in that order, and once the
// pointer has moved there is nothing left to bind to.
ServiceConnection::ServiceConnection(std::unique_ptr<service::FaultyTransport> transport, Pace pace)
    : faults_(*transport), client_(std::move(transport), pace) {
    runWide<FrameEvents>().onAnswers(*this, [this] { client_.deliverAnswers(); });
}

void connectToService(const ServiceConnection::Options& options) {
    Runtime::current().emplace<ServiceConnection>(options);
    network().setServiceAddress(options.location);
    userData().connect(std::make_unique<QueuedSaves>());
}

void finishRequests() {
    serviceConnection().client().close();
    const auto deadline = std::chrono::steady_clock::now() + service::Client::kCloseGrace;
    // Each answer can start the next request, so the loop works through the queue. It ends early
    // when the queue is empty or the error panel is up, since nobody is left to press retry.
    while (CommContoller::Instance()->isCallInFlight() && std::chrono::steady_clock::now() < deadline) {
        guarded([] { serviceConnection().client().deliverAnswers(); });
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace morvex
