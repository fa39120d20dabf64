/*
 * Keeps each player's balances and item stacks in the database and serves the shop operations on
 * them. Changes go through changeBalance or changeUses, which read the amount held, let checkedSum
 * refuse a result out of range and write the new total back. Prices, names and the known
 * currencies come from the shared content, the amounts held from the rows of call.account. A
 * refusal leaves as an exception before the surrounding transaction commits, so a purchase keeps
 * both its changes or neither.
 */
#include "service/core/call.hpp"

namespace morvex::service {
namespace {

// No row counts as 0. The sum is taken in 64 bits, so that two large ints can't overflow before
// the bounds are checked: 30 held and a change of -50 give -20, refused with the caller's own
// code.
int checkedSum(std::optional<std::int64_t> held, int change, ErrorCode ifShort) {
    const std::int64_t sum = held.value_or(0) + change;
    require(sum >= 0, ifShort);
    require(sum <= kMaxInt, ErrorCode::AmountTooLarge);
    return static_cast<int>(sum);
}

Json balancesOf(Call& call) {
    Json balances = Json::object();
    auto rows = call.store.query("SELECT currency, amount FROM balances WHERE account = ?", call.account);
    while (rows.executeStep()) balances[rows.getColumn(0).getString()] = rows.getColumn(1).getInt();
    return balances;
}

} // namespace

int changeBalance(Call& call, const std::string& currency, int change) {
    // Without this check an unknown currency would pass as one with 0 held, and a credit would
    // make a row for it.
    require(call.content.startingBalances.contains(currency), ErrorCode::UnknownCurrency);
    const auto held =
        call.store.number("SELECT amount FROM balances WHERE account = ? AND currency = ?", call.account, currency);
    const int balance = checkedSum(held, change, ErrorCode::InsufficientFunds);
    call.store.run("REPLACE INTO balances (account, currency, amount) VALUES (?, ?, ?)", call.account, currency,
                   balance);
    return balance;
}

/// Copies of an item stack in one instance, which vanishes at 0 uses.
int changeUses(Call& call, const std::string& catalog, const std::string& itemId, int change) {
    const auto held = call.store.number("SELECT uses FROM items WHERE account = ? AND catalog = ? AND item_id = ?",
                                        call.account, catalog, itemId);
    const int uses = checkedSum(held, change, ErrorCode::ItemNotHeld);
    // A stack that remains is updated in place: REPLACE would delete its row and insert another,
    // and the id that getUserInventory hands out as instanceId could change.
    if (uses == 0)
        call.store.run("DELETE FROM items WHERE account = ? AND catalog = ? AND item_id = ?", call.account, catalog,
                       itemId);
    else
        call.store.run("INSERT INTO items (account, catalog, item_id, uses) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT DO UPDATE SET uses = excluded.uses",
                       call.account, catalog, itemId, uses);
    return uses;
}

Json getCatalogItems(Call& call, const Arguments& arguments) {
    const auto catalog = call.content.catalogs.find(arguments.text("catalogVersion"));
    require(catalog != call.content.catalogs.end(), ErrorCode::CatalogNotFound);
    Json items = Json::array();
    for (const CatalogItem& item : catalog->second)
        items.push_back({{"itemId", item.itemId},
                         {"catalogVersion", catalog->first},
                         {"displayName", item.displayName},
                         {"description", item.description},
                         {"prices", item.prices}});
    return {{"catalog", std::move(items)}};
}

Json getUserInventory(Call& call, const Arguments&) {
    Json instances = Json::array();
    auto rows =
        call.store.query("SELECT id, catalog, item_id, uses FROM items WHERE account = ? ORDER BY id", call.account);
    while (rows.executeStep()) {
        const std::string catalog = rows.getColumn(1).getString(), itemId = rows.getColumn(2).getString();
        // A stack whose item the catalog doesn't list is still shown, with an empty name.
        const CatalogItem* item = call.content.findItem(catalog, itemId);
        instances.push_back({{"instanceId", rows.getColumn(0).getString()},
                             {"catalogVersion", catalog},
                             {"itemId", itemId},
                             {"displayName", item ? item->displayName : ""},
                             {"remainingUses", rows.getColumn(3).getInt()}});
    }
    return {{"inventory", std::move(instances)}, {"balances", balancesOf(call)}};
}

Json purchaseItem(Call& call, const Arguments& arguments) {
    const std::string catalog = arguments.text("catalogVersion"), currency = arguments.text("currency");
    const CatalogItem* item = call.content.findItem(catalog, arguments.text("itemId"));
    require(item != nullptr, ErrorCode::ItemNotFound);
    const auto price = item->prices.find(currency);
    // The caller names the price it expects, and a differing one is refused, not charged. A
    // currency the item isn't sold in gets the same code.
    require(price != item->prices.end() && price->second == arguments.integer("price"), ErrorCode::WrongPrice);
    // The payment comes first; if the stack then grows too large, the refusal undoes the payment
    // too. With 2 uses held, an item of 5 uses leaves 7.
    changeBalance(call, currency, -price->second);
    return {{"remainingUses", changeUses(call, catalog, item->itemId, item->uses)}};
}

Json consumeItem(Call& call, const Arguments& arguments) {
    const int count = arguments.positive("count");
    // The account is part of the lookup, so another player's instance id is refused as not held.
    auto instance = call.store.query("SELECT catalog, item_id FROM items WHERE id = ? AND account = ?",
                                     arguments.text("instanceId"), call.account);
    require(instance.executeStep(), ErrorCode::ItemNotHeld);
    const std::string catalog = instance.getColumn(0).getString(), itemId = instance.getColumn(1).getString();
    // Taking too many is refused whole: 3 held and a count of 5 give -2, and the stack stays at 3.
    return {{"remainingUses", changeUses(call, catalog, itemId, -count)}};
}

Json addUserVirtualCurrency(Call& call, const Arguments& arguments) {
    return {{"balance", changeBalance(call, arguments.text("currency"), arguments.positive("amount"))}};
}

Json subtractUserVirtualCurrency(Call& call, const Arguments& arguments) {
    return {{"balance", changeBalance(call, arguments.text("currency"), -arguments.positive("amount"))}};
}

} // namespace morvex::service
