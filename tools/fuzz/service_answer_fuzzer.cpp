// Answers from a server, as the game's client takes them: the client checks the envelope, and then each of the game's
// readers tries the result. A reader may refuse a result of another shape only by throwing the JSON library's error,
// which the game turns into a malformed answer.

#include "backend/queue/answers.hpp"
#include "foundation/text/text.hpp"
#include "service/client/client.hpp"
#include "service/client/transport.hpp"

using namespace morvex;

// The readers mark a text that they cut with words of the text table, which the fuzzer doesn't load.
const std::string& morvex::textOf(std::string_view) {
    static const std::string mark = "…";
    return mark;
}

namespace {

class Replay final : public service::Transport {
public:
    std::string answer;
    std::string exchange(const std::string&) override { return answer; }
};

template <class Read>
void tryReading(const answers::Json& result, Read read) {
    try {
        read(result);
    } catch (const answers::Json::exception&) {
    }
}

void readAll(ErrorCode code, const answers::Json& result) {
    if (code != ErrorCode::Success) return;
    if (!result.is_object()) __builtin_trap();
    tryReading(result, answers::readLogin);
    tryReading(result, answers::displayNameIn);
    tryReading(result, answers::readLeaderboard);
    tryReading(result, answers::readCatalog);
    tryReading(result, answers::readInventory);
    tryReading(result, [](const answers::Json& json) { return answers::readBalances(json, {kPaidCoins, kFreeCoins}); });
    tryReading(result, [](const answers::Json& json) { return answers::lastInstanceOf(json, "Gacha"); });
    tryReading(result, answers::readNews);
    tryReading(result, answers::readScriptOutcome);
    tryReading(result, answers::field<int>("balance"));
    tryReading(result, answers::field<TextsByKey>("data"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Replay* replay = nullptr;
    static service::Client client = [] {
        auto transport = std::make_unique<Replay>();
        replay = transport.get();
        return service::Client(std::move(transport), service::Client::Pace::NextFrame);
    }();
    replay->answer.assign(reinterpret_cast<const char*>(data), size);
    client.send({.operation = "GetUserInventory", .token = "token"}, {}, readAll);
    client.deliverAnswers();
    return 0;
}
