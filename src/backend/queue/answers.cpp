#include "backend/queue/answers.hpp"

#include "foundation/text/text.hpp"
#include "service/core/names.hpp"

namespace morvex::answers {
namespace {

/// A character of UTF-8 in bytes, at most. The parser has made sure that every text is UTF-8.
constexpr std::size_t kCharacterBytes = 4;
/// Each string of an answer that holds no data: ids, currencies and the texts to show, with room to see a text's cut.
constexpr std::size_t kTextBytes = 1024;
constexpr std::size_t kNoticeBytes = (kNoticeBodyCharacters + 1) * kCharacterBytes;
/// The service's bound on a player's data in all.
constexpr std::size_t kDataBytes = 64 * 1024;
/// Ten times the largest catalog.
constexpr std::size_t kCatalogItems = 160;
/// Far more than a player holds: an instance is a kind of skill, a ticket or a folder extension.
constexpr std::size_t kInventoryItems = 10'000;
/// Members of an object that holds a list, and of the list's envelope.
constexpr std::size_t kMembers = 16;

/// A list of `elements`, each an object of at most `valuesEach` values with its members' own (a ranking's row has 5, an
/// instance 6, a catalog's item 10 with its prices), and the envelope around them.
service::AnswerBounds elementsOf(std::size_t elements, std::size_t valuesEach, std::size_t textBytes) {
    return {.elements = elements, .members = kMembers, .textBytes = textBytes, .values = (elements + 2) * valuesEach};
}

/// The first characters of a text from a server, and the mark if there were more.
std::string keptOf(std::string text, std::size_t characters, std::string_view mark) {
    std::size_t at = 0;
    for (std::size_t kept = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && kept++ == characters) break;
    }
    if (at == text.size()) return text;
    text.resize(at);
    return text += mark;
}

std::string shown(const Json& text, std::size_t characters) {
    return keptOf(text.get<std::string>(), characters, textOf("Answer/Cut"));
}

/// Empty if it has no name.
std::string nameIn(const Json& object, std::size_t characters) {
    const Json& name = object.at("displayName");
    return name.is_null() ? "" : shown(name, characters);
}

/// Reads each element of the array under `name`.
template <class Read>
auto listOf(const Json& result, const char* name, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> list;
    for (const Json& element : result.at(name).get_ref<const Json::array_t&>()) list.push_back(read(element));
    return list;
}

LeaderboardDate readRow(const Json& entry) {
    const int position = static_cast<int>(integer<unsigned>(entry.at("position")) + 1);
    return {entry.at("playerId"), position, displayNameIn(entry), integer<int>(entry.at("statValue"))};
}

CatalogItemDate readCatalogItem(const Json& item) {
    return {item.at("itemId"), item.at("catalogVersion"), nameIn(item, kItemNameCharacters),
            shown(item.at("description"), kItemDescriptionCharacters), integersByName(item.at("prices"))};
}

InventoryItem readInstance(const Json& instance) {
    return {instance.at("catalogVersion"), instance.at("itemId"), nameIn(instance, kItemNameCharacters),
            integerOr(instance, "remainingUses", -1)};
}

NewsDate readNewsItem(const Json& item) {
    const std::chrono::seconds sinceEpoch(integer<std::int64_t>(item.at("timestamp")));
    const std::string body = item.at("body");
    return {std::chrono::sys_seconds(sinceEpoch), shown(item.at("title"), kNoticeTitleCharacters),
            keptOf(body, kNoticeBodyCharacters, "\n" + textOf("Notice/Cut"))};
}

} // namespace

namespace bounds {

service::AnswerBounds listOf(int asked) {
    return elementsOf(static_cast<std::size_t>(std::max(asked, 0)), 8, kNoticeBytes);
}

service::AnswerBounds catalog() {
    return elementsOf(kCatalogItems, 16, kTextBytes);
}

service::AnswerBounds inventory() {
    return elementsOf(kInventoryItems, 8, kTextBytes);
}

service::AnswerBounds data() {
    return {.elements = kMembers,
            .members = kMembers * 4,
            .textBytes = kDataBytes,
            .cutTexts = false,
            .values = kMembers * 16};
}

service::AnswerBounds small() {
    return {.elements = kMembers, .members = kMembers, .textBytes = kTextBytes, .values = kMembers * 4};
}

} // namespace bounds

std::map<std::string, int> integersByName(const Json& object) {
    std::map<std::string, int> numbers;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) numbers[name] = integer<int>(value);
    return numbers;
}

LoginResult readLogin(const Json& result) {
    return {result.at("token"), result.at("playerId"), result.at("newlyCreated")};
}

std::string displayNameIn(const Json& object) {
    // The service counts a name's characters as a person sees them: ten flags are twenty code points, and whole.
    const Json& name = object.at("displayName");
    if (name.is_string() && service::hasNameLength(name.get_ref<const std::string&>())) return name;
    return nameIn(object, kNameCharacters);
}

Leaderboard readLeaderboard(const Json& result) {
    return listOf(result, "leaderboard", readRow);
}

Catalog readCatalog(const Json& result) {
    return listOf(result, "catalog", readCatalogItem);
}

Inventory readInventory(const Json& result) {
    return listOf(result, "inventory", readInstance);
}

Balances readBalances(const Json& result, const std::vector<std::string>& currencies) {
    Balances balances;
    for (const auto& [currency, amount] : integersByName(result.at("balances"))) {
        if (std::ranges::count(currencies, currency) > 0) balances.push_back({currency, amount});
    }
    return balances;
}

std::string lastInstanceOf(const Json& result, const std::string& itemId) {
    std::string instanceId;
    for (const Json& instance : result.at("inventory")) {
        if (instance.at("itemId") == itemId) instanceId = instance.at("instanceId");
    }
    return instanceId;
}

NewsList readNews(const Json& result) {
    return listOf(result, "news", readNewsItem);
}

ScriptOutcome readScriptOutcome(const Json& result) {
    const auto textIn = [](const Json& object, const char* name) {
        return object.contains(name) && !object[name].is_null() ? object[name].get<std::string>() : "";
    };
    if (!textIn(result, "error").empty()) return {.error = textIn(result, "error")};
    const auto returned = result.find("functionResult");
    if (returned == result.end() || !returned->is_object()) return {.error = "NoResult"};
    return {textIn(*returned, "Error"), textIn(*returned, "Value")};
}

} // namespace morvex::answers
