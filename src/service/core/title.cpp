/*
 * Answers calls for the title's data and news, and runs the server scripts that a call names. A
 * script is found by its name in a table, gets the call and its parameter, and gives back a plain
 * string. The photo draw picks twice from the call's own random source, first a rarity and then a
 * photo, so the order of the two picks is part of what a seed gives.
 */
#include "service/core/call.hpp"

#include <numeric>
#include <span>

namespace morvex::service {
namespace {

/// The index of one weight, each as likely as it is large. The standard distributions differ between libraries;
/// this gives every build the same draws for a seed.
std::size_t pick(std::mt19937_64& random, std::span<const int> weights) {
    // No weight may be negative, and the sum must fit an int.
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    require(total > 0, ErrorCode::ItemNotFound);
    int roll = static_cast<int>(random() % total);
    // With weights 70, 25 and 5, a roll of 80 passes the first, leaves 10 and stops at index 1. A
    // weight of 0 is never picked, as even a roll of 0 passes it; the roll is below the total, so
    // the loop ends within the weights.
    std::size_t index = 0;
    while (roll >= weights[index]) roll -= weights[index++];
    return index;
}

const Photo& draw(Call& call, const DropTable& table) {
    const int rarity = static_cast<int>(pick(call.random, table.percentByRarity)) + 1;
    // One weight for each photo, in the photos' order, so that the picked index is the photo's.
    // Other rarities weigh 0; if nothing of the drawn rarity has weight, pick refuses with
    // ItemNotFound.
    std::vector<int> weights;
    for (const Photo& photo : call.content.photos)
        weights.push_back(photo.rarity == rarity ? table.weightOf(photo, call.currentEventId()) : 0);
    return call.content.photos[pick(call.random, weights)];
}

std::string getEvent(Call& call, const Arguments&) {
    const auto event = call.content.events.find(call.currentEventId());
    return event == call.content.events.end() ? "-1" : event->second;
}

std::string gacha(Call& call, const Arguments& parameter) {
    require(parameter.text("CatalogVersion") == Content::kPhotoCatalog, ErrorCode::CatalogNotFound);
    const auto table = call.content.dropTables.find(parameter.text("TableId"));
    require(table != call.content.dropTables.end(), ErrorCode::DropTableNotFound);
    // The catalog and the table are checked before a use is spent.
    changeUses(call, "Gacha", "Gacha", -1);
    const Photo& photo = draw(call, table->second);
    changeUses(call, Content::kPhotoCatalog, photo.itemId, 1);
    return photo.itemId;
}

std::string subtractVirtualCurrency(Call& call, const Arguments& parameter) {
    const int paid = parameter.integer("MC_Amount", 0), free = parameter.integer("MF_Amount", 0);
    require(paid > 0 || free > 0);
    changeBalance(call, "MC", -paid);
    changeBalance(call, "MF", -free);
    return "";
}

} // namespace

Json getTitleData(Call& call, const Arguments& arguments) {
    Json data = Json::object();
    for (const std::string& key : arguments.texts("keys"))
        if (call.content.titleData.contains(key)) data[key] = call.content.titleData.at(key);
    return {{"data", std::move(data)}};
}

Json getTitleNews(Call& call, const Arguments& arguments) {
    const std::size_t count = arguments.positive("count");
    Json news = Json::array();
    // Keeps the first items in the content's order.
    for (const NewsItem& item : call.content.news)
        if (news.size() < count)
            news.push_back({{"timestamp", item.timestamp}, {"title", item.title}, {"body", item.body}});
    return {{"news", std::move(news)}};
}

Json executeServerScript(Call& call, const Arguments& arguments) {
    static const std::map<std::string, std::string (*)(Call&, const Arguments&)> kScripts = {
        {"GetEvent", getEvent}, {"Gacha", gacha}, {"SubtractVirtualCurrency", subtractVirtualCurrency}};
    static const Json kNoParameter = Json::object();

    const auto script = kScripts.find(arguments.text("functionName"));
    // Thrown outside the try, so this answer has an error and no functionResult.
    if (script == kScripts.end()) throw ScriptRefusal{{{"error", "ScriptNotFound"}}};
    try {
        const Arguments parameter(arguments.has("parameter") ? arguments["parameter"] : kNoParameter);
        return {{"functionResult", {{"Error", ""}, {"Value", script->second(call, parameter)}}}};
    } catch (const Refusal& refusal) {
        // A script's refusal goes out by name in the field that is empty on success; exceptions of
        // other types pass through.
        throw ScriptRefusal{{{"functionResult", {{"Error", nameOf(refusal.code)}, {"Value", ""}}}}};
    }
}

} // namespace morvex::service
