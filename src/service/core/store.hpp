#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace morvex::service {

/// The service's SQLite file with its schema. SQL is always a literal and values always travel as parameters.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    SQLite::Transaction transaction() { return SQLite::Transaction(database_, SQLite::TransactionBehavior::IMMEDIATE); }

    SQLite::Statement query(const char* sql, const auto&... values) {
        SQLite::Statement statement(database_, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    /// Returns how many rows changed.
    int run(const char* sql, const auto&... values) { return query(sql, values...).exec(); }

    /// The first column of the first row, unless there is none or it is NULL.
    std::optional<std::int64_t> number(const char* sql, const auto&... values) {
        auto row = query(sql, values...);
        return hasValue(row) ? std::optional(row.getColumn(0).getInt64()) : std::nullopt;
    }

    std::optional<std::string> text(const char* sql, const auto&... values) {
        auto row = query(sql, values...);
        return hasValue(row) ? std::optional(row.getColumn(0).getString()) : std::nullopt;
    }

    std::int64_t lastInsertedId() const { return database_.getLastInsertRowid(); }

private:
    static bool hasValue(SQLite::Statement& row) { return row.executeStep() && !row.isColumnNull(0); }

    SQLite::Database database_;
};

} // namespace morvex::service
