#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/runtime.hpp"
#include "service/client/client.hpp"
#include "service/client/transport.hpp"

namespace morvex {

/// The run's line to the game service, opened by the start-up. It delivers the answers once a frame.
class ServiceConnection : public Referable {
public:
    struct Options {
        /// A server's address or a database file; empty for the profile's own file. Plain http only on this machine.
        std::string location;
        /// For the driver and the tests: every answer takes one frame, and the service follows the game's wall clock.
        bool simulated = false;
        std::uint64_t seed = 0;
    };

    /// Throws if the location can't be used. A server that is down is no such error: its calls fail and are retried.
    explicit ServiceConnection(const Options& options);

    service::Client& client() { return client_; }
    /// Where the driver and the tests make calls fail.
    service::FaultyTransport& faults() { return faults_; }

private:
    ServiceConnection(std::unique_ptr<service::FaultyTransport> transport, service::Client::Pace pace);

    service::FaultyTransport& faults_;
    service::Client client_;
};

inline ServiceConnection& serviceConnection() {
    return runWide<ServiceConnection>();
}

/// Opens the connection and lets the player's data travel over it.
void connectToService(const ServiceConnection::Options& options);

/// For a closing game: waits for the queued requests, until one fails or the client's grace for a close has passed.
void finishRequests();

} // namespace morvex
