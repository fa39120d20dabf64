#include "service/core/call.hpp"
#include "service/core/secrets.hpp"
#include "service/protocol.hpp"

#include <algorithm>

namespace morvex::service {
namespace {

constexpr int kTokensKept = 50;
constexpr std::size_t kMaxCredentialBytes = 1024;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMinPasswordLength = 8, kMaxPasswordLength = 100;
constexpr std::size_t kMaxValueBytes = 256 << 10;
constexpr int kMaxKeysPerAccount = 32;

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

bool isEmailAddress(std::string_view text) {
    const auto at = text.find('@'), dot = text.rfind('.');
    const bool printable = std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte < 0x7f; });
    return printable && text.size() <= kMaxEmailBytes && at != text.npos && at > 0 && at == text.rfind('@') &&
           dot != text.npos && dot > at + 1 && dot + 1 < text.size();
}

std::string deviceIn(const Arguments& arguments) {
    const std::string deviceId = arguments.text("deviceId");
    require(!deviceId.empty());
    return fingerprint(deviceId);
}

std::optional<AccountId> accountOfDevice(Call& call, const std::string& device) {
    return call.store.number("SELECT account FROM devices WHERE fingerprint = ?", device);
}

void link(Call& call, const std::string& device) {
    call.store.run("REPLACE INTO devices (fingerprint, account) VALUES (?, ?)", device, call.account);
}

std::string playerIdOf(Call& call, AccountId account) {
    return *call.store.text("SELECT player_id FROM accounts WHERE id = ?", account);
}

void createAccount(Call& call, const std::string& device) {
    call.store.run("INSERT INTO accounts (creating_call) VALUES (NULLIF(?, ''))", call.id);
    call.account = call.store.lastInsertedId();
    link(call, device);
    for (const auto& [currency, amount] : call.content.startingBalances) changeBalance(call, currency, amount);
}

Json logIn(Call& call, bool newlyCreated) {
    const std::string token = randomToken();
    call.store.run("INSERT INTO tokens (fingerprint, account) VALUES (?, ?)", fingerprint(token), call.account);
    call.store.run("DELETE FROM tokens WHERE id IN "
                   "(SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                   call.account, kTokensKept);
    return {{"token", token}, {"playerId", playerIdOf(call, call.account)}, {"newlyCreated", newlyCreated}};
}

} // namespace

Json loginWithDevice(Call& call, const Arguments& arguments) {
    const std::string device = deviceIn(arguments);
    if (const auto account = accountOfDevice(call, device)) {
        call.account = *account;
        // The login that made the account may come again because its answer was lost.
        return logIn(call, call.store.text("SELECT creating_call FROM accounts WHERE id = ?", *account) == call.id);
    }
    require(arguments.flag("createAccount"), ErrorCode::AccountNotFound);
    createAccount(call, device);
    return logIn(call, true);
}

Json loginWithEmailAddress(Call& call, const Arguments& arguments) {
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    require(isEmailAddress(email), ErrorCode::InvalidEmailAddress);
    const auto stored = call.store.text("SELECT password_hash FROM accounts WHERE email = ?", email);
    require(passwordMatches(arguments.text("password", kMaxCredentialBytes), stored.value_or("")),
            ErrorCode::InvalidEmailOrPassword);
    call.account = *call.store.number("SELECT id FROM accounts WHERE email = ?", email);
    return logIn(call, false);
}

Json linkDevice(Call& call, const Arguments& arguments) {
    const std::string device = deviceIn(arguments);
    require(arguments.flag("forceLink") || accountOfDevice(call, device).value_or(call.account) == call.account,
            ErrorCode::DeviceAlreadyLinked);
    link(call, device);
    return Json::object();
}

Json addUsernamePassword(Call& call, const Arguments& arguments) {
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    const std::string password = arguments.text("password", kMaxCredentialBytes);
    require(isEmailAddress(email), ErrorCode::InvalidEmailAddress);
    require(lengthOf(password) >= kMinPasswordLength && lengthOf(password) <= kMaxPasswordLength,
            ErrorCode::InvalidPassword);
    require(arguments.text("username") == playerIdOf(call, call.account));
    require(!call.store.text("SELECT email FROM accounts WHERE id = ?", call.account),
            ErrorCode::AccountAlreadyRegistered);
    require(!call.store.number("SELECT id FROM accounts WHERE email = ?", email), ErrorCode::EmailAddressNotAvailable);
    call.store.run("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?", email, hashPassword(password),
                   call.account);
    return Json::object();
}

Json getPlayerProfile(Call& call, const Arguments& arguments) {
    const auto name = call.store.text("SELECT display_name FROM accounts WHERE id = ?", call.playerIn(arguments));
    return {{"displayName", name ? Json(*name) : Json()}};
}

Json updateDisplayName(Call& call, const Arguments& arguments) {
    const std::string name = arguments.text("displayName");
    require(hasNameLength(name));
    require(std::ranges::none_of(name, isControl));
    require(!call.store.number("SELECT id FROM accounts WHERE display_name = ? AND id != ?", name, call.account),
            ErrorCode::NameNotAvailable);
    call.store.run("UPDATE accounts SET display_name = ? WHERE id = ?", name, call.account);
    return {{"displayName", name}};
}

Json updateUserData(Call& call, const Arguments& arguments) {
    const int isPublic = arguments.integer("permission", 0, 1);
    const Json& data = arguments["data"];
    require(data.is_object() && data.size() <= kMaxKeysPerAccount);
    for (const auto& [key, value] : data.items()) {
        require(!key.empty() && key.size() <= kMaxNameBytes && value.is_string());
        const auto& text = value.get_ref<const std::string&>();
        require(text.size() <= kMaxValueBytes, ErrorCode::DataLimitExceeded);
        call.store.run("REPLACE INTO user_data (account, key, value, public) VALUES (?, ?, ?, ?)", call.account, key,
                       text, isPublic);
    }
    require(call.store.number("SELECT count(*) FROM user_data WHERE account = ?", call.account) <= kMaxKeysPerAccount,
            ErrorCode::DataLimitExceeded);
    return Json::object();
}

Json getUserData(Call& call, const Arguments& arguments) {
    const bool everyKey = !arguments.has("keys");
    const auto keys = everyKey ? std::vector<std::string>() : arguments.texts("keys");
    auto rows = call.store.query("SELECT key, value FROM user_data WHERE account = ? AND (public OR account = ?)",
                                 call.playerIn(arguments), call.account);
    Json data = Json::object();
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        if (everyKey || std::ranges::count(keys, key) > 0) data[key] = rows.getColumn(1).getString();
    }
    return {{"data", std::move(data)}};
}

} // namespace morvex::service
