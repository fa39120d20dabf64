#pragma once

#include "collection/album/collection_controller.hpp"
#include "collection/album/pages.hpp"
#include "collection/album/tiles.hpp"
#include "foundation/master/master_data.hpp"
#include "service/core/store.hpp"
#include "support/game_test.hpp"

#include <map>

namespace morvex {

/// A player at home whose photos and coins are put straight into the service's file, and read back from there.
class PhotoTest : public GameTest {
protected:
    /// Uses by item id, or amounts by currency.
    using Counts = std::map<std::string, int>;

    void launchHolding(const Counts& photos, const Counts& balances = {}, const std::function<void()>& prepare = {}) {
        launchAt("Home", [=, this] {
            setHoldings(photos, balances);
            if (prepare) prepare();
        });
    }

    void setHoldings(const Counts& photos, const Counts& balances = {}) {
        service::Store store = openStore();
        store.run("DELETE FROM items");
        for (const auto& [id, uses] : photos) {
            store.run("INSERT INTO items (account, catalog, item_id, uses) VALUES (1, ?, ?, ?)", kPhotoCatalog, id,
                      uses);
        }
        for (const auto& [currency, amount] : balances) {
            store.run("REPLACE INTO balances (account, currency, amount) VALUES (1, ?, ?)", currency, amount);
        }
    }

    Counts items() { return read("SELECT item_id, uses FROM items"); }
    /// Those that are not 0.
    Counts balances() { return read("SELECT currency, amount FROM balances WHERE amount > 0"); }

    void press(std::string_view name) {
        tap(name);
        settle();
    }

    static const Photo& photo(std::string_view id) { return masterRecord<Photo>(id); }
    static CollectionPage& folder() { return CollectionController::Instance()->folderPage(); }

    /// By its place in the folder, since copies share their name.
    void tapFolderTile(int index) {
        game().tap(Driver::fromScreen(folder().tiles()[index]->object().worldPosition()));
        frames(2);
    }

private:
    service::Store openStore() { return service::Store(profile.path() / "service.db"); }

    Counts read(const char* sql) {
        service::Store store = openStore();
        Counts counts;
        for (auto rows = store.query(sql); rows.executeStep();)
            counts[rows.getColumn(0).getString()] = rows.getColumn(1);
        return counts;
    }
};

} // namespace morvex
