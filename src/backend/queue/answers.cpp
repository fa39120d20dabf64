#include "backend/queue/answers.hpp"

namespace morvex::answers {
namespace {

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
    return {item.at("itemId"), item.at("catalogVersion"), displayNameIn(item), item.at("description"),
            integersByName(item.at("prices"))};
}

InventoryItem readInstance(const Json& instance) {
    return {instance.at("catalogVersion"), instance.at("itemId"), displayNameIn(instance),
            integerOr(instance, "remainingUses", -1)};
}

NewsDate readNewsItem(const Json& item) {
    const std::chrono::seconds sinceEpoch(integer<std::int64_t>(item.at("timestamp")));
    return {std::chrono::sys_seconds(sinceEpoch), item.at("title"), item.at("body")};
}

} // namespace

std::map<std::string, int> integersByName(const Json& object) {
    std::map<std::string, int> numbers;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) numbers[name] = integer<int>(value);
    return numbers;
}

LoginResult readLogin(const Json& result) {
    return {result.at("token"), result.at("playerId"), result.at("newlyCreated")};
}

std::string displayNameIn(const Json& object) {
    const Json& name = object.at("displayName");
    return name.is_null() ? "" : name.get<std::string>();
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
