#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace morvex::service {

struct CatalogItem {
    std::string itemId;
    std::string displayName;
    std::string description;
    int uses = 1; ///< What one purchase adds to the player's stack.
    std::map<std::string, int> prices;
};

struct Photo {
    std::string itemId;
    int rarity = 1;
    int eventId = 0; ///< 0 for a regular photo.
};

/// A draw first picks a rarity and then a photo of that rarity, so the odds shown to the player hold in every month.
struct DropTable {
    std::array<int, 5> percentByRarity{};
    int regularWeight = 1;
    int currentEventWeight = 0;
    int otherEventWeight = 0;

    int weightOf(const Photo& photo, int currentEventId) const;
};

struct NewsItem {
    std::int64_t timestamp = 0;
    std::string title;
    std::string body;
};

/// What the service offers to every player alike. It is read once from the data folder and never changes.
struct Content {
    static constexpr const char* kPhotoCatalog = "MorvexPhoto";

    std::map<std::string, int> startingBalances; ///< Names every currency there is.
    std::map<std::string, std::vector<CatalogItem>> catalogs;
    std::map<std::string, DropTable> dropTables;
    std::vector<Photo> photos;
    std::map<int, std::string> events; ///< Each event's record as JSON text, by its id, which is its month.
    std::vector<NewsItem> news;        ///< Newest first.
    std::map<std::string, std::string> titleData;

    /// Throws `std::runtime_error`, naming the file that is missing or wrong.
    static Content load(const std::filesystem::path& dataFolder);

    const CatalogItem* findItem(const std::string& catalog, const std::string& itemId) const;
};

} // namespace morvex::service
