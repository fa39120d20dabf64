/*
 * Turns table names into filled tables and keeps them for the run. A compile-time list pairs each
 * record type's name with a factory. `buildMasterTable` looks a name up there and fills the new
 * table from a sheet, while `table` reads that sheet from JSON in the data folder and caches the
 * result.
 */
#include "foundation/master/master_data.hpp"

#include "engine/files/files.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/master/stage_records.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace morvex {
namespace {

struct TableKind {
    std::string_view name;
    std::unique_ptr<ITable> (*make)();
};

// A lambda without captures converts to a plain function pointer, which lets the list be
// constexpr. The pack keeps the order of the arguments, and `masterTableNames` and `loadAll`
// follow it.
template <class... Records>
constexpr std::array<TableKind, sizeof...(Records)> kindsOf() {
    return {
        TableKind{Records::kTable, []() -> std::unique_ptr<ITable> { return std::make_unique<Table<Records>>(); }}...};
}

// `masterTable` finds its table by name at run time, so a record type that is absent here still
// compiles and then throws when it is first asked for.
constexpr auto kTableKinds =
    kindsOf<CharacterRecord, CharacterSkillRecord, clear_bonusRecord, ComboRecord, EventGameRuleNameRecord,
            EventMasterRecord, GachaRecord, MissionRecord, MissionGroupRecord, PhotoEffectNameRecord, PhotoMasterRecord,
            PostRecord, PostUpRecord, RespawnRecord, SelectTextMasterRecord, SkillPriceRecord, SkillShopRecord,
            SoundMasterRecord, StageMasterRecord, StressMasterRecord, StressNameRecord, StressNameMasterRecord,
            testdataRecord, TextMasterRecord, VoiceMasterRecord>();

// `rethrow_if_nested` returns normally when the error carries no nested one, so the plain text is
// the answer then. Otherwise the cause follows in parentheses, as in "row 3 (not a number)".
std::string withCause(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
        return error.what();
    } catch (const std::exception& cause) {
        return fmt::format("{} ({})", error.what(), cause.what());
    }
}

Sheet readSheet(std::string_view name) {
    const auto file = dataPath(fmt::format("tables/{}.json", name));
    const auto text = readFile(file);
    if (!text) throw FileError(fmt::format("{} is missing", file.string()));
    try {
        return parseSheet(*text);
    } catch (const std::invalid_argument& error) {
        throw FileError(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
}

} // namespace

std::vector<std::string_view> masterTableNames() {
    std::vector<std::string_view> names;
    for (const TableKind& kind : kTableKinds) names.push_back(kind.name);
    return names;
}

std::unique_ptr<ITable> buildMasterTable(std::string_view name, const Sheet& sheet) {
    const auto kind = std::ranges::find(kTableKinds, name, &TableKind::name);
    if (kind == kTableKinds.end()) throw std::runtime_error(fmt::format("There is no table {}", name));
    auto table = kind->make();
    try {
        table->SetData(sheet);
    } catch (const TableParseException& error) {
        throw std::runtime_error(fmt::format("Table {}: {}", name, withCause(error)));
    }
    return table;
}

void GameMasterDataManager::loadAll() {
    for (const TableKind& kind : kTableKinds) table(kind.name);
}

const ITable& GameMasterDataManager::table(std::string_view name) {
    auto found = tables_.find(name);
    // Sheet and table are built before `emplace` runs, so a throw leaves no entry behind and the
    // next request tries again. The map holds pointers and drops none of them, so references given
    // out earlier stay valid as tables are added.
    if (found == tables_.end()) found = tables_.emplace(name, buildMasterTable(name, readSheet(name))).first;
    return *found->second;
}

void detail::reportMissingRecord(std::string_view table, int key) {
    reportMissingRecord(table, std::to_string(key));
}

void detail::reportMissingRecord(std::string_view table, std::string_view key) {
    reportProblem(fmt::format("{} has no row \"{}\"", table, key));
}

} // namespace morvex
