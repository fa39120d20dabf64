// Calls to the game service as any peer may send them. In the input, $T stands for a player's token and $P for
// another player's id, so that the fuzzer reaches the operations behind the login. Every call must get an answer of
// the protocol's shape, and none may pass for a storage failure: the database lives in memory and never fails.

#include "engine/core/runtime.hpp"
#include "service/core/game_service.hpp"
#include "service/error_code.hpp"
#include "service/protocol.hpp"

#include <nlohmann/json.hpp>

using namespace morvex::service;
using Json = nlohmann::json;

namespace {

struct Peers {
    GameService service{
        ":memory:",
        Content::load(morvex::dataPath()),
        {.wallClock = [] { return std::chrono::sys_days(std::chrono::year(2030) / 4 / 15); }, .dropSeed = 1}};
    Json player = logIn("fuzz-device");
    Json other = logIn("other-device");

    Json logIn(const std::string& device) {
        const Json login = {{"operation", "LoginWithDevice"},
                            {"arguments", {{"deviceId", device}, {"createAccount", true}}}};
        return Json::parse(service.answer(login.dump())).at("result");
    }
};

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Peers peers;
    std::string request(reinterpret_cast<const char*>(data), size);
    replaceAll(request, "$T", peers.player.at("token"));
    replaceAll(request, "$P", peers.other.at("playerId"));

    const Json answer = Json::parse(peers.service.answer(request), nullptr, false);
    if (!answer.is_object() || !answer.contains("code") || !answer["code"].is_number_integer()) __builtin_trap();
    if (answer["code"] == ErrorCode::StorageFailure) __builtin_trap();
    return 0;
}
