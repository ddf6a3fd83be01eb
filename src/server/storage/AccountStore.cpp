#include "server/storage/AccountStore.h"

#include "server/base/Text.h"
#include "server/storage/Database.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tessaro::server {

namespace {

constexpr const char* TABLES = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        user_id TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        address TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        coins INTEGER NOT NULL CHECK (coins >= 0),
        coins_won INTEGER DEFAULT 0, coins_lost INTEGER DEFAULT 0,
        experience INTEGER DEFAULT 0, latest_day INTEGER DEFAULT 0, latest_day_experience INTEGER DEFAULT 0,
        best_score INTEGER DEFAULT 0, best_play INTEGER DEFAULT 0,
        cards_played INTEGER DEFAULT 0, turns_taken INTEGER DEFAULT 0, multiple_hand_plays INTEGER DEFAULT 0,
        friendly_won INTEGER DEFAULT 0, friendly_drawn INTEGER DEFAULT 0, friendly_lost INTEGER DEFAULT 0,
        ranked_won INTEGER DEFAULT 0, ranked_drawn INTEGER DEFAULT 0, ranked_lost INTEGER DEFAULT 0,
        adrenaline_won INTEGER DEFAULT 0, adrenaline_drawn INTEGER DEFAULT 0, adrenaline_lost INTEGER DEFAULT 0
    ) STRICT;
    CREATE TABLE IF NOT EXISTS push_tokens (
        token TEXT PRIMARY KEY,
        platform TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts
    ) STRICT;
)";

constexpr std::string_view SAVE = R"(
    UPDATE accounts SET
        coins = ?, coins_won = ?, coins_lost = ?, experience = ?, latest_day = ?, latest_day_experience = ?,
        best_score = ?, best_play = ?, cards_played = ?, turns_taken = ?, multiple_hand_plays = ?,
        friendly_won = ?, friendly_drawn = ?, friendly_lost = ?, ranked_won = ?, ranked_drawn = ?, ranked_lost = ?,
        adrenaline_won = ?, adrenaline_drawn = ?, adrenaline_lost = ?
    WHERE id = ?)";

constexpr std::string_view LEADERBOARD = R"(
    WITH earned AS (SELECT id, name, iif(?1, experience, iif(latest_day = ?2, latest_day_experience, 0)) AS points
                    FROM accounts),
         ranked AS (SELECT id, row_number() OVER (ORDER BY points DESC, id) AS position, name, points FROM earned)
    SELECT * FROM ranked WHERE position <= ?3 OR id = ?4 ORDER BY position)";

/// A name as it is compared. Names are trimmed before they are stored, but older accounts may have blanks at the ends.
std::string trimmedName() {
    std::string blanks;
    for (const char32_t blank : BLANKS) {
        blanks += (blanks.empty() ? "" : ", ") + std::to_string(blank);
    }
    return "trim(name, char(" + blanks + ")) COLLATE NOCASE";
}

/// `query` selects every column.
std::optional<Account> firstAccountOf(Query query) {
    if (!query.next()) {
        return std::nullopt;
    }
    Account account;
    Statistics& figures = account.statistics;
    std::chrono::days latestDay{};
    query.read(account.id, account.kind, account.userID, account.name, account.address, account.passwordHash,
               account.coins, figures.coinsWon, figures.coinsLost, figures.experience, latestDay,
               figures.experienceOnLatestDay, figures.bestScore, figures.bestPlay, figures.cardsPlayed,
               figures.turnsTaken, figures.multipleHandPlays);
    figures.latestDay = Day(latestDay);
    for (auto& tally : figures.tallies) {
        query.read(tally.won, tally.drawn, tally.lost);
    }
    return account;
}

}  // namespace

AccountStore::AccountStore(Database& database)
    : _database(database), _findByNameQuery("SELECT * FROM accounts WHERE " + trimmedName() + " = ? COLLATE NOCASE") {
    _database.runScript(TABLES);
    _database.runScript(("CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (" + trimmedName() + ")").c_str());
}

void AccountStore::add(Account& account) {
    _database.run("INSERT INTO accounts (kind, user_id, name, address, password_hash, coins) "
                  "VALUES (?, ?, ?, nullif(?, ''), ?, ?)",
                  account.kind, account.userID, account.name, account.address, account.passwordHash, account.coins);
    account.id = _database.lastRowID();
}

void AccountStore::save(const Account& account) {
    const Statistics& figures = account.statistics;
    Query query =
        _database.query(SAVE, account.coins, figures.coinsWon, figures.coinsLost, figures.experience,
                        figures.latestDay.time_since_epoch().count(), figures.experienceOnLatestDay, figures.bestScore,
                        figures.bestPlay, figures.cardsPlayed, figures.turnsTaken, figures.multipleHandPlays);
    for (const auto& tally : figures.tallies) {
        query.bindAll(tally.won, tally.drawn, tally.lost);
    }
    query.bind(account.id).finish();
}

void AccountStore::setPasswordHash(AccountID id, std::string_view passwordHash) {
    _database.run("UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash, id);
}

void AccountStore::setPushToken(AccountID id, std::string_view token, std::string_view platform) {
    // A token that comes again is written anew, so the order of the rows is the order of the latest registrations.
    Transaction transaction(_database);
    _database.run("REPLACE INTO push_tokens VALUES (?, ?, ?)", token, platform, id);
    _database.run("DELETE FROM push_tokens WHERE account = ?1 AND rowid NOT IN "
                  "(SELECT rowid FROM push_tokens WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
                  id, MAXIMUM_PUSH_TOKENS);
    transaction.commit();
}

Account AccountStore::get(AccountID id) const {
    auto account = firstAccountOf(_database.query("SELECT * FROM accounts WHERE id = ?", id));
    if (!account) {
        throw std::runtime_error("no account has the id " + std::to_string(id));
    }
    return std::move(*account);
}

std::optional<Account> AccountStore::findByUserID(std::string_view userID) const {
    return firstAccountOf(_database.query("SELECT * FROM accounts WHERE user_id = ?", userID));
}

std::optional<Account> AccountStore::findByFacebookID(std::string_view facebookID) const {
    auto account = findByUserID(facebookID);
    return account && account->kind == Account::Kind::Facebook ? account : std::nullopt;
}

std::optional<Account> AccountStore::findByName(std::string_view name) const {
    return firstAccountOf(_database.query(_findByNameQuery, trimBlanks(name)));
}

std::optional<Account> AccountStore::findByAddress(std::string_view address) const {
    return firstAccountOf(_database.query("SELECT * FROM accounts WHERE address = ?", address));
}

Leaderboard AccountStore::leaderboard(AccountID viewer, std::optional<Day> day, int length) const {
    Leaderboard board;
    Query query = _database.query(LEADERBOARD, !day, day.value_or(Day()).time_since_epoch().count(), length, viewer);
    while (query.next()) {
        const AccountID id = query.integer();
        Standing standing;
        query.read(standing.position, standing.name, standing.experience);
        if (id == viewer) {
            board.own = standing;
        }
        if (standing.position <= length) {
            board.top.push_back(standing);
        }
    }
    return board;
}

}  // namespace tessaro::server
