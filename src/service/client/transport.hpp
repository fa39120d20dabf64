#pragma once

#include "service/core/game_service.hpp"
#include "service/error_code.hpp"

#include <optional>

namespace morvex::service {

/// Carries a request to the service and waits for its answer. Trouble on the way comes back as an error answer.
class Transport {
public:
    virtual ~Transport() = default;
    virtual std::string exchange(const std::string& request) = 0;
    /// From any thread: breaks off the exchange under way, which then fails, and makes every later one fail at once.
    /// A transport that never waits on anything has nothing to break off.
    virtual void stop() {}
};

/// The way to `location`: an http:// or https:// address of a morvex-server, or else the file of a service that then
/// runs in this process, with the content of `dataFolder`. Throws `std::runtime_error` if it can't be used.
std::unique_ptr<Transport> openTransport(const std::string& location, const std::filesystem::path& dataFolder,
                                         Sources sources = {});

/// Passes calls on until it is told to spoil some. The driver's `fail` and `offline` commands and the tests use it.
class FaultyTransport final : public Transport {
public:
    explicit FaultyTransport(std::unique_ptr<Transport> inner) : inner_(std::move(inner)) {}

    /// After `skip` more calls, `count` calls don't reach the service and get `code`.
    void fail(int count, ErrorCode code, int skip = 0);
    /// After `skip` more calls, `count` calls don't reach the service and get this text for an answer.
    void answerWith(int count, std::string answer, int skip = 0);
    /// After `skip` more calls, `count` calls are carried out, but their answers never come back.
    void loseAnswers(int count, int skip = 0);
    void setOffline(bool offline);

    /// How many calls were sent, the spoilt ones too.
    int callCount() const;

    std::string exchange(const std::string& request) override;
    void stop() override { inner_->stop(); }

private:
    struct Fault {
        int skip = 0;
        int count = 0;
        bool reachesService = false;
        std::string answer;
    };

    void plan(Fault fault);
    std::optional<Fault> nextFault();

    std::unique_ptr<Transport> inner_;
    mutable std::mutex mutex_;
    Fault planned_;
    bool offline_ = false;
    int callCount_ = 0;
};

} // namespace morvex::service
