/*
 * Stores the chat of each game as numbered lines and forgets the oldest as new ones come. Adding
 * takes the next stamp and trims the game's chat; delivering reads the latest lines and then marks
 * what the reader was sent.
 */
#include "server/storage/ChatStore.h"

#include "server/games/ChatRate.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace tessaro::server {

namespace {

constexpr const char* TABLES = R"(
    CREATE TABLE IF NOT EXISTS chat (
        game INTEGER REFERENCES games ON DELETE CASCADE,
        stamp INTEGER,
        sender INTEGER NOT NULL REFERENCES accounts,
        line TEXT NOT NULL,
        is_delivered INTEGER NOT NULL,
        PRIMARY KEY (game, stamp)
    ) STRICT;
)";

}  // namespace

ChatStore::ChatStore(Database& database) : _database(database) {
    _database.runScript(TABLES);
}

int ChatStore::add(GameID game, const ChatLine& line) {
    int stamp = 1;
    // For a game without lines, max gives one row with NULL, which reads as 0, so the first stamp
    // is 1. Trimming spares the newest line, so stamps go on rising.
    if (Query last = _database.query("SELECT max(stamp) FROM chat WHERE game = ?", game); last.next()) {
        stamp += static_cast<int>(last.integer());
    }
    _database.run("INSERT INTO chat VALUES (?, ?, ?, ?, ?)", game, stamp, line.sender, line.text, line.isDelivered);
    _database.run("DELETE FROM chat WHERE game = ? AND stamp <= ?", game, stamp - ChatLimits::LINES_KEPT);
    return stamp;
}

std::vector<ChatLine> ChatStore::deliver(GameID game, AccountID reader, int count) {
    std::vector<ChatLine> lines;
    Query query = _database.query(
        "SELECT stamp, sender, line, is_delivered FROM chat WHERE game = ? ORDER BY stamp DESC LIMIT ?", game, count);
    while (query.next()) {
        ChatLine& line = lines.emplace_back();
        query.read(line.stamp, line.sender, line.text, line.isDelivered);
    }
    // Read newest first so that the limit keeps the latest lines, then turned round.
    std::ranges::reverse(lines);
    // Comes after the reading, so the returned lines still show whether they were delivered
    // before. It also marks unread lines beyond `count`.
    _database.run("UPDATE chat SET is_delivered = 1 WHERE game = ? AND sender != ? AND NOT is_delivered", game, reader);
    return lines;
}

}  // namespace tessaro::server
