#include "service/client/client.hpp"

#include "service/client/transport.hpp"
#include "service/core/secrets.hpp"

#include <nlohmann/json.hpp>

namespace morvex::service {
namespace {

using Json = nlohmann::json;

template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

void deliver(const Answer& answer, const Client::Handler& handler) {
    handler(answer.code, answer.result);
}

} // namespace

Client::Client(std::unique_ptr<Transport> transport, Pace pace)
    : transport_(std::move(transport)), callIdPrefix_(randomToken() + "-") {
    if (pace == Pace::Background) worker_ = std::thread(&Client::work, this);
}

Client::~Client() {
    close();
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    worker_.join();
    breaker_ = {}; // before the transport goes
}

void Client::close() {
    const std::scoped_lock lock(mutex_);
    if (breaker_.joinable()) return;
    if (!worker_.joinable()) worker_ = std::thread(&Client::work, this);
    breaker_ = std::jthread([this, end = std::chrono::steady_clock::now() + kCloseGrace](const std::stop_token& over) {
        std::mutex unshared;
        std::unique_lock waiting(unshared);
        std::condition_variable_any().wait_until(waiting, over, end, [] { return false; });
        if (!over.stop_requested()) transport_->stop();
    });
}

std::string Client::newCallId() {
    return callIdPrefix_ + std::to_string(++callIdCount_);
}

void Client::send(const Envelope& envelope, Json arguments, Handler handler, AnswerBounds bounds) {
    const Json request = {{"operation", envelope.operation},
                          {"token", envelope.token},
                          {"callId", envelope.callId},
                          {"arguments", arguments.is_null() ? Json::object() : std::move(arguments)}};
    std::string text;
    try {
        text = request.dump();
    } catch (const Json::type_error&) {
        // Invalid UTF-8 can't be written as JSON. The empty request keeps its turn and is refused as malformed.
    }
    handlers_.push_back(std::move(handler));
    const std::scoped_lock lock(mutex_);
    requests_.push_back({std::move(text), bounds});
    wake_.notify_one();
}

void Client::deliverAnswers() {
    std::unique_lock lock(mutex_);
    while (!worker_.joinable() && !requests_.empty()) exchangeNext(lock);
    // One at a time, so that a handler that throws leaves the other answers for the next frame.
    for (std::size_t due = answers_.size(); due > 0; --due) {
        const Answer answer = takeFront(answers_);
        lock.unlock();
        deliver(answer, takeFront(handlers_));
        lock.lock();
    }
}

void Client::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || !requests_.empty(); });
        if (requests_.empty()) return;
        exchangeNext(lock);
    }
}

void Client::exchangeNext(std::unique_lock<std::mutex>& lock) {
    const Request request = takeFront(requests_);
    lock.unlock();
    // Read here, so that the worker, not the frame, spends what a large answer takes, and the text goes at once.
    Answer answer = readAnswer(transport_->exchange(request.text), request.bounds);
    lock.lock();
    answers_.push_back(std::move(answer));
}

} // namespace morvex::service
