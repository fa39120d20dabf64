#pragma once

#include "service/client/answer_reader.hpp"
#include "service/error_code.hpp"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace morvex::service {

class Transport;

/// Sends calls in order and hands their answers back on the caller's thread, from `deliverAnswers`, never sooner.
/// It knows the protocol's envelope and nothing of what the operations mean.
class Client {
public:
    enum class Pace {
        Background, ///< A thread of its own waits for disk and network, so a frame never does.
        NextFrame,  ///< `deliverAnswers` makes the calls itself: each takes exactly one frame, and a run repeats.
    };

    struct Envelope {
        std::string operation;
        std::string token;
        std::string callId;
    };

    /// `result` is an object if `code` is `Success`.
    using Handler = std::function<void(ErrorCode code, const nlohmann::json& result)>;

    /// Once the game closes, how long the calls sent have to be answered before the exchange under way is broken off.
    static constexpr std::chrono::milliseconds kCloseGrace{400};

    Client(std::unique_ptr<Transport> transport, Pace pace);
    /// Closes, and waits for the calls that were sent: with a server that answers, quitting loses no save. Their
    /// handlers don't run.
    ~Client();

    /// For a closing game. From now on the calls go out on a thread of their own at either pace, so that the caller
    /// never waits on the network; `kCloseGrace` from the first close the exchange under way is broken off, and every
    /// call after it fails at once.
    void close();

    /// An id that no other call has had, from this device or any other.
    std::string newCallId();

    /// The answer is read, within `bounds`, where it arrives: in the background, off the frame that delivers it.
    void send(const Envelope& envelope, nlohmann::json arguments, Handler handler, AnswerBounds bounds = {});

    /// Once a frame. What the handlers send is answered on a later frame.
    void deliverAnswers();

private:
    struct Request {
        std::string text;
        AnswerBounds bounds;
    };

    void work();
    void exchangeNext(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<Transport> transport_;
    std::string callIdPrefix_;
    std::uint64_t callIdCount_ = 0;
    std::deque<Handler> handlers_; ///< Of the unanswered calls, oldest first. The worker never touches them.

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    std::deque<Answer> answers_;
    bool closing_ = false;
    std::thread worker_;
    std::jthread breaker_; ///< Stops the transport at the end of the grace, unless the calls are over by then.
};

} // namespace morvex::service
