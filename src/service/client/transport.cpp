#include "service/client/transport.hpp"

#include "service/protocol.hpp"

#include <httplib.h>

#include <csignal>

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

class HttpTransport final : public Transport {
public:
    explicit HttpTransport(const std::string& address) : client_(address) {
        if (!client_.is_valid()) throw std::runtime_error(address + ": not the address of a server");
        std::signal(SIGPIPE, SIG_IGN); // or a server that dies in mid-call would take the game with it
        client_.set_connection_timeout(5s);
        client_.set_read_timeout(10s);
        client_.set_write_timeout(10s);
        client_.set_tcp_nodelay(true);
        client_.enable_server_certificate_verification(true);
    }

    std::string exchange(const std::string& request) override {
        std::string answer;
        httplib::Request post;
        post.method = "POST";
        post.path = kCallPath;
        post.set_header("Content-Type", "application/json");
        post.body = request;
        post.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            return answer.append(data, size).size() <= kMaxAnswerBytes;
        };
        const auto response = client_.send(post);
        return response && response->status == 200 ? answer : errorAnswer(ErrorCode::ServiceUnavailable);
    }

private:
    httplib::Client client_;
};

} // namespace

std::unique_ptr<Transport> openTransport(const std::string& location, const std::filesystem::path& dataFolder,
                                         Sources sources) {
    if (location.starts_with("http://") || location.starts_with("https://"))
        return std::make_unique<HttpTransport>(location.substr(0, location.find_last_not_of('/') + 1));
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
    if (offline_) return Fault{.answer = errorAnswer(ErrorCode::ServiceUnavailable)};
    if (planned_.count <= 0 || planned_.skip-- > 0) return std::nullopt;
    --planned_.count;
    return planned_;
}

std::string FaultyTransport::exchange(const std::string& request) {
    const auto fault = nextFault();
    if (!fault) return inner_->exchange(request);
    if (fault->reachesService) inner_->exchange(request);
    return fault->answer;
}

} // namespace morvex::service
