/*
 * Checks what a request carries before an operation relies on it: the fields of its JSON, its
 * token and the player it names. A check that fails throws `Refusal` through `require`, so a
 * caller gets either a usable value or an exception.
 */
#include "service/core/call.hpp"

#include "service/core/secrets.hpp"

namespace morvex::service {
namespace {

std::string asText(const Json& value, std::size_t maxBytes) {
    // The type is tested first, because `get_ref` on another type would throw the JSON library's
    // error instead of a `Refusal`.
    require(value.is_string() && value.get_ref<const std::string&>().size() <= maxBytes);
    return value;
}

} // namespace

const Json& Arguments::operator[](const char* name) const {
    // The JSON library's const `operator[]` must not be given a missing key, so `has` goes first;
    // it turns down null as well.
    require(has(name));
    return object_[name];
}

std::string Arguments::text(const char* name, std::size_t maxBytes) const {
    return asText((*this)[name], maxBytes);
}

std::vector<std::string> Arguments::texts(const char* name) const {
    constexpr std::size_t kMaxTexts = 100;
    const Json& list = (*this)[name];
    require(list.is_array() && list.size() <= kMaxTexts);
    std::vector<std::string> texts;
    for (const Json& value : list) texts.push_back(asText(value, kMaxNameBytes));
    return texts;
}

int Arguments::integer(const char* name, int least, int most) const {
    const Json& value = (*this)[name];
    // As a double, every 64-bit value of either sign compares rightly with an int.
    require(value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= most);
    return value;
}

std::chrono::year_month Call::month() const {
    using namespace std::chrono;
    constexpr hours kJapanOffset{9};
    // At 15:00 UTC on 31 January the shifted time is midnight on 1 February, so the month is
    // already February.
    const year_month_day today{floor<days>(now + kJapanOffset)};
    return today.year() / today.month();
}

Session authenticate(Store& store, const std::string& token, std::chrono::sys_seconds now) {
    // A token exactly `kTokenLifetime` old is refused, the same bound by which `logIn` deletes old
    // ones.
    auto row = store.query("SELECT account, id FROM tokens WHERE fingerprint = ? AND issued > ?", fingerprint(token),
                           (now - kTokenLifetime).time_since_epoch().count());
    require(row.executeStep(), ErrorCode::NotAuthenticated);
    return {.account = row.getColumn(0).getInt64(), .token = row.getColumn(1).getInt64()};
}

AccountId Call::playerIn(const Arguments& arguments) const {
    const std::string playerId = arguments.textOrEmpty("playerId");
    if (playerId.empty()) return account;
    const auto found = store.number("SELECT id FROM accounts WHERE player_id = ?", playerId);
    require(found.has_value(), ErrorCode::AccountNotFound);
    return *found;
}

} // namespace morvex::service
