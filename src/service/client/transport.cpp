/*
 * Carries a request's text to the game service and brings back the answer's text, either from a
 * service inside this process or over HTTP. openTransport picks between them by the form of the
 * location. Failures of the network are turned into error answers, so the caller reads them like
 * any other answer. FaultyTransport wraps another transport and replaces chosen answers according
 * to a plan, which its mutex guards together with the offline switch and the call count.
 */
#include "service/client/transport.hpp"

#include "service/protocol.hpp"
#include "web/client.hpp"

namespace morvex::service {
namespace {

using namespace std::chrono_literals;

class LocalTransport final : public Transport {
public:
    LocalTransport(const std::filesystem::path& file, Content content, Sources sources)
        : service_(file, std::move(content), std::move(sources)) {}

    std::string exchange(const std::string& request) override { return service_.answer(request); }

private:
    GameService service_;
};

/// Each call is one exchange on a connection of its own, as the server wants it.
class HttpTransport final : public Transport {
public:
    explicit HttpTransport(const std::string& location) : server_(callsAt(location)) {}

    std::string exchange(const std::string& request) override {
        // The deadline is set anew for each call and covers the whole exchange, while connecting
        // has its own shorter limit.
        const WebReply answer = web_.exchange({.address = server_,
                                               .method = WebRequest::Method::Post,
                                               .contentType = "application/json",
                                               .body = request},
                                              {.maxBytes = kMaxAnswerBytes,
                                               .deadline = std::chrono::steady_clock::now() + kMostCallTime,
                                               .connectTime = kConnectTime});
        return answer.ok() && answer.status == 200 ? answer.body : errorAnswer(ErrorCode::ServiceUnavailable);
    }

    void stop() override { web_.stop(); }

private:
    static constexpr auto kConnectTime = 5s;

    static WebAddress callsAt(const std::string& location) {
        auto address = WebAddress::parse(location);
        if (!address || address->target != "/") throw std::runtime_error(location + ": not the address of a server");
        address->target = kCallPath;
        return std::move(*address);
    }

    WebAddress server_;
    WebClient web_;
};

} // namespace

std::unique_ptr<Transport> openTransport(const std::string& location, const std::filesystem::path& dataFolder,
                                         Sources sources) {
    if (location.starts_with("http://") || location.starts_with("https://"))
        return std::make_unique<HttpTransport>(location.substr(0, location.find_last_not_of('/') + 1));
    // Without this, an address with another scheme would be opened as a local file.
    if (location.find("://") != location.npos) throw std::runtime_error(location + ": only http and https are spoken");
    return std::make_unique<LocalTransport>(location, Content::load(dataFolder), std::move(sources));
}

void FaultyTransport::fail(int count, ErrorCode code, int skip) {
    answerWith(count, errorAnswer(code), skip);
}

void FaultyTransport::answerWith(int count, std::string answer, int skip) {
    plan({.skip = skip, .count = count, .answer = std::move(answer)});
}

void FaultyTransport::loseAnswers(int count, int skip) {
    plan({.skip = skip, .count = count, .reachesService = true, .answer = errorAnswer(ErrorCode::ServiceUnavailable)});
}

void FaultyTransport::plan(Fault fault) {
    // A new plan replaces the one before, even if that has faults left.
    const std::scoped_lock lock(mutex_);
    planned_ = std::move(fault);
}

void FaultyTransport::setOffline(bool offline) {
    const std::scoped_lock lock(mutex_);
    offline_ = offline;
}

int FaultyTransport::callCount() const {
    const std::scoped_lock lock(mutex_);
    return callCount_;
}

std::optional<FaultyTransport::Fault> FaultyTransport::nextFault() {
    const std::scoped_lock lock(mutex_);
    ++callCount_;
    // Being offline comes first and leaves the plan untouched for later.
    if (offline_) return Fault{.answer = errorAnswer(ErrorCode::ServiceUnavailable)};
    // With skip 1 and count 2, the first call passes, the second and third get the fault, and the
    // fourth passes again.
    if (planned_.count <= 0 || planned_.skip-- > 0) return std::nullopt;
    --planned_.count;
    return planned_;
}

std::string FaultyTransport::exchange(const std::string& request) {
    const auto fault = nextFault();
    if (!fault) return inner_->exchange(request);
    // The service carries out the request and its answer is dropped, as when a connection breaks
    // after the work is done.
    if (fault->reachesService) inner_->exchange(request);
    return fault->answer;
}

} // namespace morvex::service
