#include "service/core/store.hpp"

#include "service/core/names.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace morvex::service {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// Device ids and tokens are stored as fingerprints: a copy of the file lets nobody log in.
constexpr const char* kSchema = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        player_id TEXT GENERATED ALWAYS AS (printf('M%07d', id)) STORED UNIQUE,
        creating_call TEXT,
        display_name TEXT UNIQUE,
        email TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT);

    CREATE TABLE devices (
        fingerprint TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts) WITHOUT ROWID;

    CREATE TABLE tokens (
        id INTEGER PRIMARY KEY,
        fingerprint TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL REFERENCES accounts);
    CREATE INDEX tokens_by_account ON tokens (account);

    CREATE TABLE answers (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        call_id TEXT NOT NULL,
        operation TEXT NOT NULL,
        answer TEXT NOT NULL,
        UNIQUE (account, call_id, operation));

    CREATE TABLE user_data (
        account INTEGER NOT NULL REFERENCES accounts,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        public INTEGER NOT NULL,
        PRIMARY KEY (account, key));

    -- A better value is a new row, so of two equal values the lower id was reached first.
    CREATE TABLE statistics (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        version INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        value INTEGER NOT NULL,
        UNIQUE (account, name, version));
    CREATE INDEX leaderboards ON statistics (name, version, value DESC, id, account);

    CREATE TABLE balances (
        account INTEGER NOT NULL REFERENCES accounts,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (account, currency)) WITHOUT ROWID;

    CREATE TABLE items (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts,
        catalog TEXT NOT NULL,
        item_id TEXT NOT NULL,
        uses INTEGER NOT NULL CHECK (uses > 0),
        UNIQUE (account, catalog, item_id));
)";

// Each brings a file from the version of its place to the next.
constexpr const char* kUpgrades[] = {
    "ALTER TABLE tokens ADD COLUMN issued INTEGER NOT NULL DEFAULT 0", // their players log in again
    // Names stored before may look alike, and their players keep them: the index is not UNIQUE.
    "ALTER TABLE accounts ADD COLUMN name_key TEXT;"
    "UPDATE accounts SET name_key = name_key_of(display_name);"
    "CREATE INDEX accounts_by_name_key ON accounts (name_key)",
    // A second key, of capitals drawn as other letters; two stored names that come to share one both stay.
    "ALTER TABLE accounts ADD COLUMN written_name_key TEXT;"
    "UPDATE accounts SET written_name_key = written_name_key_of(display_name);"
    "CREATE INDEX accounts_by_written_name_key ON accounts (written_name_key);"
    "ALTER TABLE accounts ADD COLUMN as_written_name_key TEXT;"
    "ALTER TABLE accounts ADD COLUMN in_capitals_name_key TEXT;"
    "UPDATE accounts SET as_written_name_key = as_written_name_key_of(display_name),"
    " in_capitals_name_key = in_capitals_name_key_of(display_name);"
    "CREATE INDEX accounts_by_as_written_name_key ON accounts (as_written_name_key);"
    "CREATE INDEX accounts_by_in_capitals_name_key ON accounts (in_capitals_name_key)",
};
constexpr int kSchemaVersion = 1 + std::size(kUpgrades);

/// The file holds what every player has, so only its owner may read it. SQLite gives its journals the same rights.
const std::filesystem::path& madeForOwnerOnly(const std::filesystem::path& file) {
    if (file != ":memory:") {
        const int made = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (made >= 0) ::close(made);
    }
    return file;
}

/// `name_key_of(name)` and the others of a name's keys, for the upgrades that key the names stored before.
template <std::string (*keyOf)(std::string_view)>
void keyOfName(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!name) return sqlite3_result_null(context);
    try {
        const std::string key = keyOf({name, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
        sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

} // namespace

Store::Store(const std::filesystem::path& file) try
    : database_(madeForOwnerOnly(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    // FULL: a commit is on the disk before its call is answered.
    database_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    database_.createFunction("name_key_of", 1, true, nullptr, keyOfName<nameKey>);
    database_.createFunction("written_name_key_of", 1, true, nullptr, keyOfName<writtenNameKey>);
    database_.createFunction("as_written_name_key_of", 1, true, nullptr, keyOfName<asWrittenNameKey>);
    database_.createFunction("in_capitals_name_key_of", 1, true, nullptr, keyOfName<inCapitalsNameKey>);
    auto setUp = transaction();
    auto version = *number("PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("written by a later version of Morvex");
    if (version == 0) database_.exec(kSchema), version = 1;
    for (; version < kSchemaVersion; ++version) database_.exec(kUpgrades[version - 1]);
    database_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    setUp.commit();
} catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

} // namespace morvex::service
