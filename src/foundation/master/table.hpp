#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

/// Rows of cells in their text form. The first row names the columns, the second holds notes, the data follows.
using Sheet = std::vector<std::vector<std::string>>;

// These read a JSON array of cells (texts, numbers, booleans) and an array of such arrays. A byte-order mark is
// skipped; anything else throws std::invalid_argument.
std::vector<std::string> parseRow(std::string_view json);
Sheet parseSheet(std::string_view json);

/// Stands in a record's column list for a column that is there only for the people who edit the sheet.
inline constexpr struct Ignored {
} kIgnored;

// Each throws std::invalid_argument for a cell that is not of the field's type.
void parseCell(std::string_view cell, int& field);
void parseCell(std::string_view cell, float& field);
void parseCell(std::string_view cell, bool& field);
void parseCell(std::string_view cell, std::string& field);
inline void parseCell(std::string_view, Ignored) {}

/// One row of a sheet on its way into a record.
class Row {
public:
    explicit Row(std::span<const std::string> cells) : cells_(cells) {}

    /// Fills the fields from the next cells, in order. An array takes one cell for each element.
    void read(auto&... fields) { (readField(fields), ...); }

private:
    template <class T>
    void readField(T& field) {
        parseCell(nextCell(), field);
    }
    template <class T, std::size_t N>
    void readField(std::array<T, N>& fields) {
        for (T& field : fields) readField(field);
    }
    std::string_view nextCell();

    std::span<const std::string> cells_;
};

/// Names the row of a sheet that does not fit its record. The cause is nested in it.
class TableParseException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A master table of any record type, as the loader and the sheet import see it.
class ITable {
public:
    ITable() = default;
    ITable(const ITable&) = delete;
    ITable& operator=(const ITable&) = delete;
    virtual ~ITable() = default;

    /// Replaces the records with the sheet's. Throws TableParseException, and then keeps the old ones.
    virtual void SetData(const Sheet& data) = 0;

protected:
    /// Visits the rows that are neither comments nor empty, each cut or padded to the width of the header.
    static void forEachDataRow(const Sheet& data, const std::function<void(Row)>& visit);
};

/// Read-only records in sheet order, with an index by key. A record is a plain struct that names its table (`kTable`),
/// its key (`GetKey`) and its columns (`SetData`).
template <class Record>
class Table final : public ITable {
public:
    using Key = decltype(Record{}.GetKey());

    void SetData(const Sheet& data) override {
        std::vector<Record> values;
        forEachDataRow(data, [&](Row row) { values.emplace_back().SetData(row); });
        values_ = std::move(values);
        MakeIndex();
    }

    /// The last record with that key, or null. The number 0 is no key.
    const Record* Find(Key key) const {
        const auto found = indexTable_.find(key);
        return found == indexTable_.end() ? nullptr : found->second;
    }

    /// The record at that position, or null.
    const Record* operator[](int row) const { return row >= 0 && row < Rows() ? &values_[row] : nullptr; }

    int Rows() const { return static_cast<int>(values_.size()); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static bool isKey(int key) { return key != 0; }
    static bool isKey(std::string_view) { return true; }

    void MakeIndex() {
        indexTable_.clear();
        for (const Record& record : values_)
            if (isKey(record.GetKey())) indexTable_[record.GetKey()] = &record;
    }

    std::vector<Record> values_;
    std::map<Key, const Record*> indexTable_;
};

} // namespace morvex
