#include "service/core/call.hpp"
#include "service/core/guard.hpp"
#include "service/core/names.hpp"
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

std::string playerIdOf(Store& store, AccountId account) {
    return *store.text("SELECT player_id FROM accounts WHERE id = ?", account);
}

/// All that a registration needs but the password's hash, cheap to learn: it is asked before the hashing, so that a
/// registration that will be refused hashes nothing, and again within the call's transaction.
void requireRegistrable(Store& store, AccountId account, const Arguments& arguments) {
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    require(isEmailAddress(email), ErrorCode::InvalidEmailAddress);
    require(isPasswordLength(arguments.text("password", kMaxCredentialBytes)), ErrorCode::InvalidPassword);
    require(arguments.text("username") == playerIdOf(store, account));
    require(!store.text("SELECT email FROM accounts WHERE id = ?", account), ErrorCode::AccountAlreadyRegistered);
    require(!store.number("SELECT id FROM accounts WHERE email = ?", email), ErrorCode::EmailAddressNotAvailable);
}

template <class Work>
auto underLock(const Outside& outside, const Work& work) {
    const std::scoped_lock lock(outside.storeLock);
    return work();
}

/// The new password's hash, or nothing if the call will be refused: the call then tells why, or gives the answer
/// that its earlier try got.
std::string prepareRegistration(const Arguments& request, const Outside& outside) {
    const auto registrant = underLock(outside, [&]() -> std::optional<AccountId> {
        try {
            const AccountId account = authenticate(outside.store, request.textOrEmpty("token"), outside.now).account;
            requireRegistrable(outside.store, account, Arguments(request["arguments"]));
            return account;
        } catch (const Refusal&) {
            return std::nullopt;
        }
    });
    if (!registrant) return {};
    const Guard::Check check(outside.guard, outside.peer, Guard::accountHolder(*registrant), outside.limitsNow);
    return hashPassword(Arguments(request["arguments"]).text("password", kMaxCredentialBytes));
}

/// The stored hash that the password matches, or nothing.
std::string prepareLogin(const Arguments& arguments, const Outside& outside) {
    const std::string email = arguments.text("email", kMaxCredentialBytes);
    const std::string password = arguments.text("password", kMaxCredentialBytes);
    if (!isEmailAddress(email)) return {}; // the call refuses
    Guard::Check check(outside.guard, outside.peer, Guard::emailHolder(email), outside.limitsNow);
    const auto stored = underLock(
        outside, [&] { return outside.store.text("SELECT password_hash FROM accounts WHERE email = ?", email); });
    if (passwordMatches(password, stored.value_or(""))) return *stored;
    check.passwordWasWrong();
    return {};
}

void createAccount(Call& call, const std::string& device) {
    call.guard.admitNewAccount(call.peer, call.limitsNow);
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
    return {{"token", token}, {"playerId", playerIdOf(call.store, call.account)}, {"newlyCreated", newlyCreated}};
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
    if (operation == "AddUsernamePassword") return prepareRegistration(request, outside);
    if (operation == "LoginWithEmailAddress") return prepareLogin(Arguments(request["arguments"]), outside);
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
    requireRegistrable(call.store, call.account, arguments);
    require(!call.password.empty(), ErrorCode::StorageFailure); // preparePassword made it
    call.store.run("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?",
                   arguments.text("email", kMaxCredentialBytes), call.password, call.account);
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
    // A name stored before the rules of today stays its player's, and setting it again is no change.
    if (name == call.store.text("SELECT display_name FROM accounts WHERE id = ?", call.account))
        return {{"displayName", name}};
    require(hasNameLength(name) && isShowableName(name));
    const std::string folded = nameKey(name), written = writtenNameKey(name);
    const std::string asWritten = asWrittenNameKey(name), inCapitals = inCapitalsNameKey(name);
    // Either folded key against either of a stored name's, so that `IVAN` is both `ivan` and `lvan`, which stay two
    // names; and the looks as written against those in capitals, either way, so that `ALlCE` is `Alice`.
    // The name itself too: a key stored by an ICU of other data may differ from today's.
    require(!call.store.number("SELECT id FROM accounts WHERE (name_key IN (?, ?) OR written_name_key IN (?, ?) OR "
                               "in_capitals_name_key = ? OR as_written_name_key = ? OR display_name = ?) AND id != ?",
                               folded, written, folded, written, asWritten, inCapitals, name, call.account),
            ErrorCode::NameNotAvailable);
    call.store.run("UPDATE accounts SET display_name = ?, name_key = ?, written_name_key = ?, as_written_name_key = ?, "
                   "in_capitals_name_key = ? WHERE id = ?",
                   name, folded, written, asWritten, inCapitals, call.account);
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
