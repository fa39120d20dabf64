#pragma once

#include "foundation/base/singleton.hpp"
#include "foundation/master/table.hpp"

#include <memory>

namespace morvex {

/// The names of all master tables.
std::vector<std::string_view> masterTableNames();

/// The table of that name, filled from a sheet. Throws std::runtime_error with one line that names the table, and the
/// row and the cause where there is one.
std::unique_ptr<ITable> buildMasterTable(std::string_view name, const Sheet& sheet);

/// Holds the master tables for the whole run. Each is read from the data folder when it is first asked for; a missing
/// or damaged one throws std::runtime_error. Game code goes through `masterTable` and `masterRecord`.
class GameMasterDataManager : public BaseModel<GameMasterDataManager> {
public:
    /// Reads every table, so that a damaged one stops the game at its start and not in the middle of a play.
    void loadAll();
    const ITable& table(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<ITable>, std::less<>> tables_;
};

/// The table of a record type: `for (const auto& photo : masterTable<PhotoMasterRecord>())`.
template <class Record>
const Table<Record>& masterTable() {
    return static_cast<const Table<Record>&>(GameMasterDataManager::Instance()->table(Record::kTable));
}

/// What stands in for a missing record: all zeros and empty texts.
template <class Record>
inline const Record kBlankRecord{};

namespace detail {
void reportMissingRecord(std::string_view table, int key);
void reportMissingRecord(std::string_view table, std::string_view key);
} // namespace detail

/// A record that has to exist. If it doesn't, the problem is reported and the answer is blank.
/// Where absence is normal, use `masterTable<Record>().Find(key)`.
template <class Record>
const Record& masterRecord(typename Table<Record>::Key key) {
    if (const Record* record = masterTable<Record>().Find(key)) return *record;
    detail::reportMissingRecord(Record::kTable, key);
    return kBlankRecord<Record>;
}

} // namespace morvex
