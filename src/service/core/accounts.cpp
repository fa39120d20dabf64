#include "service/core/call.hpp"
#include "service/core/guard.hpp"
#include "service/core/secrets.hpp"
#include "service/protocol.hpp"

#include <algorithm>

namespace morvex::service {
namespace {

constexpr int kTokensKept = 50;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMinPasswordLength = 8, kMaxPasswordLength = 100;
// A whole save of the game takes under 5 kB: this leaves it room to grow and keeps a player from filling the disk.
constexpr std::size_t kMaxDataBytes = 64 << 10;
constexpr int kMaxKeysPerAccount = 32;

/// Unicode's controls and format characters (general categories Cc and Cf, Unicode 15): they are unseen, so a name
/// with them could pass for another, or turn the text after it around.
bool isHidden(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return std::ranges::any_of(kRanges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

/// Of valid UTF-8, which the JSON parser has made sure of.
bool isPlainText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        if (at + extra >= text.size()) return false;
        char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int byte = 1; byte <= extra; ++byte)
            code = code << 6 | (static_cast<unsigned char>(text[at + byte]) & 0x3f);
        if (isHidden(code)) return false;
        at += 1 + extra;
    }
    return true;
}

bool isEmailAddress(std::string_view text) {
    const auto at = text.find('@'), dot = text.rfind('.');
    const bool printable = std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte < 0x7f; });
    return printable && text.size() <= kMaxEmailBytes && at != text.npos && at > 0 && at == text.rfind('@') &&
           dot != text.npos && dot > at + 1 && dot + 1 < text.size();
}

bool isPasswordLength(std::string_view password) {
    return lengthOf(password) >= kMinPasswordLength && lengthOf(password) <= kMaxPasswordLength;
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
    call.guard.admitNewAccount(call.peer, call.now);
    call.store.run("INSERT INTO accounts (creating_call) VALUES (NULLIF(?, ''))", call.id);
    call.account = call.store.lastInsertedId();
    link(call, device);
    for (const auto& [currency, amount] : call.content.startingBalances) changeBalance(call, currency, amount);
}

Json logIn(Call& call, bool newlyCreated) {
    const std::string token = randomToken();
    call.store.run("INSERT INTO tokens (fingerprint, account, issued) VALUES (?, ?, ?)", fingerprint(token),
                   call.account, call.now.time_since_epoch().count());
    call.store.run("DELETE FROM tokens WHERE id IN "
                   "(SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                   call.account, kTokensKept);
    call.store.run("DELETE FROM tokens WHERE account = ? AND issued <= ?", call.account,
                   (call.now - kTokenLifetime).time_since_epoch().count());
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

std::string preparePassword(const Arguments& request, Outside outside) {
    const std::string operation = request.textOrEmpty("operation");
    const bool registering = operation == "AddUsernamePassword";
    if (!registering && operation != "LoginWithEmailAddress") return {};
    const Arguments arguments(request["arguments"]);
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    const std::string password = arguments.text("password", kMaxCredentialBytes);
    if (!isEmailAddress(email) || (registering && !isPasswordLength(password))) return {}; // the call refuses
    const auto locked = [&](const auto& work) {
        const std::scoped_lock lock(outside.storeLock);
        return work();
    };

    if (registering) {
        locked([&] { return authenticate(outside.store, request.textOrEmpty("token"), outside.now); });
        const Guard::Slot slot(outside.guard);
        return hashPassword(password);
    }
    outside.guard.admitPasswordFor(outside.peer, email, outside.now);
    const Guard::Slot slot(outside.guard);
    const auto stored =
        locked([&] { return outside.store.text("SELECT password_hash FROM accounts WHERE email = ?", email); });
    if (passwordMatches(password, stored.value_or(""))) return *stored;
    outside.guard.notePasswordFailure(outside.peer, email, outside.now);
    return {};
}

Json loginWithEmailAddress(Call& call, const Arguments& arguments) {
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    require(isEmailAddress(email), ErrorCode::InvalidEmailAddress);
    // The password was checked before the call began, against this hash.
    const auto stored = call.store.text("SELECT password_hash FROM accounts WHERE email = ?", email);
    require(stored.has_value() && *stored == call.password, ErrorCode::InvalidEmailOrPassword);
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
    require(isPasswordLength(password), ErrorCode::InvalidPassword);
    require(arguments.text("username") == playerIdOf(call, call.account));
    require(!call.store.text("SELECT email FROM accounts WHERE id = ?", call.account),
            ErrorCode::AccountAlreadyRegistered);
    require(!call.store.number("SELECT id FROM accounts WHERE email = ?", email), ErrorCode::EmailAddressNotAvailable);
    require(!call.password.empty(), ErrorCode::StorageFailure); // preparePassword made it
    call.store.run("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?", email, call.password, call.account);
    // Whoever held a token of the account before it had a password holds it no longer.
    call.store.run("DELETE FROM tokens WHERE account = ? AND id != ?", call.account, call.token);
    return Json::object();
}

Json getPlayerProfile(Call& call, const Arguments& arguments) {
    const auto name = call.store.text("SELECT display_name FROM accounts WHERE id = ?", call.playerIn(arguments));
    return {{"displayName", name ? Json(*name) : Json()}};
}

Json updateDisplayName(Call& call, const Arguments& arguments) {
    const std::string name = arguments.text("displayName");
    require(hasNameLength(name) && isPlainText(name));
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
        require(text.size() <= kMaxDataBytes, ErrorCode::DataLimitExceeded);
        call.store.run("REPLACE INTO user_data (account, key, value, public) VALUES (?, ?, ?, ?)", call.account, key,
                       text, isPublic);
    }
    auto held = call.store.query("SELECT count(*), total(length(CAST(value AS BLOB))) FROM user_data WHERE account = ?",
                                 call.account);
    held.executeStep();
    require(held.getColumn(0).getInt() <= kMaxKeysPerAccount && held.getColumn(1).getDouble() <= kMaxDataBytes,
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
