/*
 * Builds the service's `Content` from the JSON files of a data folder and answers lookups in it.
 * `Content::load` hands each parsed file to its reader, and the readers fill one shared `Content`
 * in a fixed order, since some build on what earlier ones stored. A file that can't be opened,
 * parsed or accepted ends the load with an exception, so no half-filled `Content` is returned.
 */
#include "service/core/content.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace morvex::service {
namespace {

using Json = nlohmann::json;
using Row = std::map<std::string, std::string>;

void expect(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

/// A built table is rows of cells: the column names, a row of notes, then the records.
std::vector<Row> recordsOf(const Json& table) {
    std::vector<Row> records;
    // The records start at index 2, after the names and the notes. A row longer than the header
    // throws at `at(column)`; a shorter one lacks its last columns, which throws once a reader
    // asks for them.
    for (std::size_t line = 2; line < table.size(); ++line) {
        Row& record = records.emplace_back();
        for (std::size_t column = 0; column < table[line].size(); ++column) {
            const Json& cell = table[line][column];
            // Cells that aren't strings are kept as their JSON text, so that 3 and "3" both reach
            // `std::stoi` as "3".
            record[table[0].at(column)] = cell.is_string() ? cell.get<std::string>() : cell.dump();
        }
    }
    return records;
}

void readCurrencies(Content& content, const Json& file) {
    for (const auto& [code, currency] : file.items()) content.startingBalances[code] = currency.at("startingBalance");
}

void readCatalogs(Content& content, const Json& file) {
    for (const auto& [catalog, entries] : file.items()) {
        for (const Json& entry : entries) {
            CatalogItem item{entry.at("itemId"), entry.at("displayName"), entry.at("description"),
                             entry.value("uses", 1), entry.at("prices")};
            expect(item.uses > 0, item.itemId + " has no uses");
            // The currencies must have been read by now, or every price would be refused. An item
            // without prices passes.
            for (const auto& [currency, price] : item.prices)
                expect(price > 0 && content.startingBalances.contains(currency), item.itemId + " has a bad price");
            content.catalogs[catalog].push_back(std::move(item));
        }
    }
}

void readPhotos(Content& content, const Json& table) {
    for (const Row& row : recordsOf(table)) {
        if (std::stoi(row.at("ID")) == 0) continue; // the placeholder of an empty slot
        const std::string& itemId = row.at("IDName");
        content.photos.push_back({itemId, std::stoi(row.at("Rarity")), std::stoi(row.at("EventID"))});
        // Photos join the catalogs too, so `findItem` finds them like other items, with the
        // collection number as display name and the effect's name as description.
        content.catalogs[Content::kPhotoCatalog].push_back({itemId, row.at("CollectionNo"), row.at("EffectName")});
    }
}

void readEvents(Content& content, const Json& table) {
    Json all = Json::array();
    for (const Row& row : recordsOf(table)) {
        Json event;
        for (auto field : {"ID", "GameRule", "EnemyID_1", "EnemyID_2", "EnemyID_3", "EnemyID_4", "EnemyID_5"})
            event[field] = std::stoi(row.at(field));
        for (auto field : {"StartTime", "EndTime", "News_Title_TextID", "News_Body_TextID", "Prize_ItemID",
                           "GameRuleName", "Notation"})
            event[field] = row.at(field);
        // The event's own text is stored before the move below empties `event`. If an ID comes
        // twice, the later row wins here, while the list in the title data keeps both.
        content.events[event["ID"]] = event.dump();
        all.push_back(std::move(event));
    }
    content.titleData["EventDatas"] = all.dump();
}

void readDropTables(Content& content, const Json& file) {
    Json odds = Json::object();
    for (const auto& [id, entry] : file.items()) {
        const Json& weights = entry.at("weights");
        const DropTable table{entry.at("percentByRarity"), weights.at("regular"), weights.at("currentEvent"),
                              weights.at("otherEvent")};
        // Percentages of 70, 25 and 5 pass; 70, 25 and 4 make the whole load fail.
        expect(std::accumulate(table.percentByRarity.begin(), table.percentByRarity.end(), 0) == 100,
               id + ": the odds don't add up to 100");
        content.dropTables[id] = table;
        // Only the percentages by rarity go into the title data, not the weights.
        odds[id] = table.percentByRarity;
    }
    content.titleData["GachaOdds"] = odds.dump();
}

void readNews(Content& content, const Json& file) {
    for (const Json& item : file) content.news.push_back({item.at("timestamp"), item.at("title"), item.at("body")});
    // Greatest timestamp first; the stable sort leaves items of equal timestamp in the file's
    // order.
    std::ranges::stable_sort(content.news, std::greater{}, &NewsItem::timestamp);
}

void readTitleData(Content& content, const Json& file) {
    // Read last, so a key that an earlier reader has set, such as "EventDatas", is replaced by
    // this file's value.
    for (const auto& [key, value] : file.items()) content.titleData[key] = value;
}

} // namespace

int DropTable::weightOf(const Photo& photo, int currentEventId) const {
    // Event 0 marks a photo of no event. With a current event of 2, photos of events 0, 2 and 3
    // get the regular, current and other weight in turn.
    if (photo.eventId == 0) return regularWeight;
    return photo.eventId == currentEventId ? currentEventWeight : otherEventWeight;
}

Content Content::load(const std::filesystem::path& dataFolder) {
    // The order matters: currencies come before the catalogs, whose prices are checked against
    // them, and the title data comes last.
    static constexpr std::pair<const char*, void (*)(Content&, const Json&)> kFiles[] = {
        {"service/currencies.json", readCurrencies},  {"service/catalogs.json", readCatalogs},
        {"tables/PhotoMaster.json", readPhotos},      {"tables/EventMaster.json", readEvents},
        {"service/drop_tables.json", readDropTables}, {"service/news.json", readNews},
        {"service/title_data.json", readTitleData},
    };
    Content content;
    for (const auto& [name, read] : kFiles) {
        const auto path = dataFolder / name;
        try {
            std::ifstream file(path);
            // Checked inside the `try`, so that a missing file is reported with its path like any
            // other error.
            expect(file.is_open(), "can't be read");
            read(content, Json::parse(file));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    return content;
}

const CatalogItem* Content::findItem(const std::string& catalog, const std::string& itemId) const {
    const auto items = catalogs.find(catalog);
    if (items == catalogs.end()) return nullptr;
    const auto item = std::ranges::find(items->second, itemId, &CatalogItem::itemId);
    // The pointer leads into this `Content`'s own list, so it must not outlive it. If an ID is
    // listed twice, the first entry is found.
    return item == items->second.end() ? nullptr : &*item;
}

} // namespace morvex::service
