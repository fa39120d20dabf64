/*
 * Drives the service as a client would, with JSON requests over a Transport. All operations go
 * through send, which adds the session token and call id and parses the reply. From there attempt
 * returns just the code, for tests of refusals, while call expects success and hands back the
 * result; the shorthands after it build on call.
 */
#pragma once

#include "service/client/transport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace morvex::service {

using Json = nlohmann::json;

inline void PrintTo(ErrorCode code, std::ostream* out) {
    *out << nameOf(code);
}

/// One device that speaks the protocol directly, logged in from the start.
struct Player {
    // Not owned: the transport must outlive the player.
    Transport* transport;
    std::string token, id;

    Player(Transport& way, const std::string& device) : transport(&way) {
        adopt(call("LoginWithDevice", {{"deviceId", device}, {"createAccount", true}}));
    }

    // Later requests carry the token stored here, so adopting another login switches the session.
    void adopt(const Json& login) { token = login.at("token"), id = login.at("playerId"); }

    Json send(const std::string& operation, const Json& arguments, const std::string& callId = "") const {
        const Json request = {{"operation", operation}, {"token", token}, {"callId", callId}, {"arguments", arguments}};
        return Json::parse(transport->exchange(request.dump()));
    }

    ErrorCode attempt(const std::string& operation, const Json& arguments) const {
        return send(operation, arguments).at("code");
    }

    Json call(const std::string& operation, const Json& arguments = Json::object(),
              const std::string& callId = "") const {
        const Json answer = send(operation, arguments, callId);
        // EXPECT_EQ records a failure without stopping the test; the next line still runs, and
        // throws if the answer has no "result".
        EXPECT_EQ(answer.at("code").get<ErrorCode>(), ErrorCode::Success) << operation;
        return answer.at("result");
    }

    Json script(const std::string& name, const Json& parameter = {}, const std::string& callId = "") const {
        return call("ExecuteServerScript", {{"functionName", name}, {"parameter", parameter}}, callId)
            .at("functionResult");
    }

    void credit(int amount, const std::string& currency) const {
        call("AddUserVirtualCurrency", {{"amount", amount}, {"currency", currency}});
    }

    void post(const std::string& statistic, int value) const {
        call("UpdatePlayerStatistics", {{"statistics", {{{"name", statistic}, {"value", value}}}}});
    }

    Json belongings() const { return call("GetUserInventory"); }
    // A currency that the answer lacks turns into null here, and converting null to int throws
    // rather than giving 0.
    int balance(const std::string& currency) const { return belongings()["balances"][currency]; }
};

} // namespace morvex::service
