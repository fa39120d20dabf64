#include "service/core/call.hpp"
#include "service/protocol.hpp"

#include <algorithm>

namespace morvex::service {
namespace {

constexpr int kMaxRows = 100;

struct Board {
    std::string name;
    int version;
};

/// The score ranking lasts for ever. The event ranking starts afresh each month; its versions count from long before
/// any player, so a previous one always exists.
Board currentBoard(const Call& call, const std::string& name) {
    using namespace std::chrono;
    if (name == kScoreStatistic) return {name, 0};
    require(name == kEventStatistic, ErrorCode::StatisticNotFound);
    return {name, std::max(1, static_cast<int>((call.month() - 1970y / January).count()))};
}

Board boardIn(const Call& call, const Arguments& arguments) {
    Board board = currentBoard(call, arguments.text("statisticName"));
    if (arguments.has("version")) {
        const int version = arguments.integer("version");
        require(version >= 0 && version <= board.version, ErrorCode::LeaderboardVersionNotAvailable);
        board.version = version;
    }
    return board;
}

/// A game can run on into the next month. What it measures then by the old event's rule belongs to the old ranking.
Board boardToPostTo(const Call& call, const Arguments& statistic) {
    Board board = currentBoard(call, statistic.text("name"));
    if (board.name == kEventStatistic && statistic.has("eventId")) {
        const int eventId = statistic.integer("eventId", 1, kEventsInYear);
        board.version -= (call.currentEventId() - eventId + kEventsInYear) % kEventsInYear;
    }
    return board;
}

Json entriesFrom(SQLite::Statement& rows, std::int64_t start, int version) {
    Json entries = Json::array();
    for (std::int64_t position = start; rows.executeStep(); ++position)
        entries.push_back({{"playerId", rows.getColumn(0).getString()},
                           {"displayName", rows.isColumnNull(1) ? Json() : Json(rows.getColumn(1).getString())},
                           {"statValue", rows.getColumn(2).getInt()},
                           {"position", position}});
    return {{"version", version}, {"leaderboard", std::move(entries)}};
}

Json page(Call& call, const Board& board, std::int64_t start, int count) {
    // The inner query skips the leading rows in the index alone; only the page's rows look up their account.
    auto rows = call.store.query(R"(
        SELECT player_id, display_name, value
        FROM (SELECT id AS reached, account, value FROM statistics WHERE name = ? AND version = ?
              ORDER BY value DESC, id LIMIT ? OFFSET ?)
        JOIN accounts ON accounts.id = account
        ORDER BY value DESC, reached)",
                                 board.name, board.version, count, start);
    return entriesFrom(rows, start, board.version);
}

struct Entry {
    std::int64_t id;
    std::int64_t value;
};

std::optional<Entry> entryOf(Call& call, const Board& board, AccountId account) {
    auto row = call.store.query("SELECT id, value FROM statistics WHERE name = ? AND version = ? AND account = ?",
                                board.name, board.version, account);
    if (!row.executeStep()) return std::nullopt;
    return Entry{row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

/// Rows rank by value, and an earlier row ahead of a later one with the same value.
std::int64_t positionOf(Call& call, const Board& board, const Entry& own) {
    return call.store
        .number(R"(
        SELECT (SELECT count(*) FROM statistics WHERE name = ?1 AND version = ?2 AND value > ?3) +
               (SELECT count(*) FROM statistics WHERE name = ?1 AND version = ?2 AND value = ?3 AND id < ?4))",
                board.name, board.version, own.value, own.id)
        .value_or(0);
}

/// Walks the index both ways from the player's own row, so that a row far down costs no more than one at the top.
Json pageAround(Call& call, const Board& board, const Entry& own, int count) {
    const std::int64_t position = positionOf(call, board, own);
    const std::int64_t ahead = std::min<std::int64_t>(position, count / 2);
    auto rows = call.store.query(R"(
        SELECT player_id, display_name, value
        FROM (SELECT * FROM (SELECT id AS reached, account, value FROM statistics
                             WHERE name = ?1 AND version = ?2 AND (value > ?3 OR (value = ?3 AND id < ?4))
                             ORDER BY value, id DESC LIMIT ?5)
              UNION ALL
              SELECT * FROM (SELECT id AS reached, account, value FROM statistics
                             WHERE name = ?1 AND version = ?2 AND (value < ?3 OR (value = ?3 AND id >= ?4))
                             ORDER BY value DESC, id LIMIT ?6))
        JOIN accounts ON accounts.id = account
        ORDER BY value DESC, reached)",
                                 board.name, board.version, own.value, own.id, ahead, count - ahead);
    return entriesFrom(rows, position - ahead, board.version);
}

} // namespace

Json updatePlayerStatistics(Call& call, const Arguments& arguments) {
    const Json& statistics = arguments["statistics"];
    require(statistics.is_array() && statistics.size() <= kMaxRows);
    for (const Json& entry : statistics) {
        const Arguments statistic(entry);
        const Board board = boardToPostTo(call, statistic);
        const int value = statistic.integer("value");
        const auto best =
            call.store.number("SELECT value FROM statistics WHERE name = ? AND version = ? AND account = ?", board.name,
                              board.version, call.account);
        if (best && *best >= value) continue;
        call.store.run("REPLACE INTO statistics (name, version, account, value) VALUES (?, ?, ?, ?)", board.name,
                       board.version, call.account, value);
    }
    return Json::object();
}

Json getLeaderboard(Call& call, const Arguments& arguments) {
    return page(call, boardIn(call, arguments), arguments.integer("startPosition", 0),
                arguments.integer("maxResultsCount", 1, kMaxRows));
}

Json getLeaderboardAroundPlayer(Call& call, const Arguments& arguments) {
    const Board board = boardIn(call, arguments);
    const int count = arguments.integer("maxResultsCount", 1, kMaxRows);
    const auto own = entryOf(call, board, call.playerIn(arguments));
    return own ? pageAround(call, board, *own, count) : page(call, board, 0, 0);
}

} // namespace morvex::service
