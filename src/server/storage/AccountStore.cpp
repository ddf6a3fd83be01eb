/*
 * Keeps accounts, their statistics and their push tokens in SQLite, and ranks players by
 * experience. The lookups select whole rows and share one reader that takes the columns by
 * position, so the table's column order is part of the code. Saving is split in two statements to
 * spare the leaderboard indexes. A leaderboard is made of the top rows, numbered as they are read,
 * and the viewer's own row, whose position comes from counting the accounts ahead; both must use
 * the same order.
 */
#include "server/storage/AccountStore.h"

#include "server/base/Text.h"
#include "server/storage/Database.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tessaro::server {

namespace {

// firstAccountOf reads the account columns in this order, so the two change together. An existing
// table is left as it is: a column added here does not reach a database that already has the
// table. Ids serve as the age of an account wherever players tie.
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
    CREATE INDEX IF NOT EXISTS accounts_by_experience ON accounts (experience DESC, id);
    CREATE INDEX IF NOT EXISTS accounts_by_day ON accounts (latest_day, latest_day_experience DESC, id);
)";

// The placeholders are filled strictly in order: 8 figures, then won, drawn and lost for the three
// kinds of game, then the id, 8 + 9 + 1 = 18 in all.
constexpr std::string_view SAVE = R"(
    UPDATE accounts SET
        coins = ?, coins_won = ?, coins_lost = ?,
        best_score = ?, best_play = ?, cards_played = ?, turns_taken = ?, multiple_hand_plays = ?,
        friendly_won = ?, friendly_drawn = ?, friendly_lost = ?, ranked_won = ?, ranked_drawn = ?, ranked_lost = ?,
        adrenaline_won = ?, adrenaline_drawn = ?, adrenaline_lost = ?
    WHERE id = ?)";

// Every move saves its player, but experience changes only at the end of a game: written with the rest, it would
// rewrite both leaderboard indexes each time.
constexpr std::string_view SAVE_EXPERIENCE = R"(
    UPDATE accounts SET experience = ?1, latest_day = ?2, latest_day_experience = ?3
    WHERE id = ?4 AND (experience, latest_day, latest_day_experience) IS NOT (?1, ?2, ?3))";

// The leaderboards are read along the indexes above, so that a request costs the rows that it shows and a count of
// those ahead of its viewer, not a sort of every account. Experience is never negative, so today's board is the
// players who have earned some today, followed by everybody else at 0 in the order of their accounts.

constexpr std::string_view ALL_TIME_TOP = "SELECT name, experience FROM accounts ORDER BY experience DESC, id LIMIT ?";

// The third column is the number of accounts ahead, not the position. With experience 50, 30 and
// 30 for the ids 4, 2 and 7, viewer 7 has one account above it and one older equal, so 2 are
// ahead.
constexpr std::string_view ALL_TIME_OWN = R"(
    SELECT name, experience,
           (SELECT count(*) FROM accounts AS other WHERE other.experience > viewer.experience) +
           (SELECT count(*) FROM accounts AS other WHERE other.experience = viewer.experience AND other.id < viewer.id)
    FROM accounts AS viewer WHERE id = ?)";

constexpr std::string_view TODAY_TOP = R"(
    SELECT name, latest_day_experience FROM accounts WHERE latest_day = ?1 AND latest_day_experience > 0
    ORDER BY latest_day_experience DESC, id LIMIT ?2)";

// The condition is the exact opposite of the one in TODAY_TOP, so that nobody is listed twice.
// Points from an earlier day show as 0.
constexpr std::string_view TODAY_REST = R"(
    SELECT name, 0 FROM accounts WHERE NOT (latest_day = ?1 AND latest_day_experience > 0) ORDER BY id LIMIT ?2)";

// A viewer without points today stands behind all earners and behind the older accounts that are
// not earners. If the accounts 3 and 8 have earned and viewer 5 has not, with ids that run from 1,
// that is 2 + 4 - 1 = 5 ahead: 3, 8, 1, 2 and 4.
constexpr std::string_view TODAY_OWN = R"(
    WITH earner AS (SELECT id, latest_day_experience AS points FROM accounts
                    WHERE latest_day = ?1 AND latest_day_experience > 0),
         viewer AS (SELECT id, name, iif(latest_day = ?1, latest_day_experience, 0) AS points FROM accounts
                    WHERE id = ?2)
    SELECT name, points,
           iif(points > 0,
               (SELECT count(*) FROM earner WHERE earner.points > viewer.points) +
               (SELECT count(*) FROM earner WHERE earner.points = viewer.points AND earner.id < viewer.id),
               (SELECT count(*) FROM earner) + (SELECT count(*) FROM accounts WHERE id < viewer.id) -
               (SELECT count(*) FROM earner WHERE earner.id < viewer.id))
    FROM viewer)";

/// Adds the rows of `query`, names and points, below those already on `board`.
void appendStandings(Query query, std::vector<Standing>& board) {
    while (query.next()) {
        Standing& standing = board.emplace_back();
        // The size already counts the new row, so a second query goes on where the first ended:
        // after three earners, the next player is 4th.
        standing.position = static_cast<int>(board.size());
        query.read(standing.name, standing.experience);
    }
}

/// A name as it is compared. Names are trimmed before they are stored, but older accounts may have blanks at the ends.
std::string trimmedName() {
    std::string blanks;
    for (const char32_t blank : BLANKS) {
        blanks += (blanks.empty() ? "" : ", ") + std::to_string(blank);
    }
    // SQLite uses an index on an expression only for a query with the same expression, so the
    // index and the lookup by name both take their text from here.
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
    // Reading goes on at the column after those above, so the tallies must be in the order of the
    // table: friendly, ranked, adrenaline.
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
    // An empty address is stored as NULL, because a UNIQUE column takes many NULLs but only one
    // empty string. It reads back as empty. The statistics are not written: they start at the
    // column defaults.
    _database.run("INSERT INTO accounts (kind, user_id, name, address, password_hash, coins) "
                  "VALUES (?, ?, ?, nullif(?, ''), ?, ?)",
                  account.kind, account.userID, account.name, account.address, account.passwordHash, account.coins);
    account.id = _database.lastRowID();
}

void AccountStore::save(const Account& account) {
    const Statistics& figures = account.statistics;
    Query query = _database.query(SAVE, account.coins, figures.coinsWon, figures.coinsLost, figures.bestScore,
                                  figures.bestPlay, figures.cardsPlayed, figures.turnsTaken, figures.multipleHandPlays);
    for (const auto& tally : figures.tallies) {
        query.bindAll(tally.won, tally.drawn, tally.lost);
    }
    // The update runs only now that the id has filled the last placeholder. An id that no account
    // has changes nothing and raises no error.
    query.bind(account.id).finish();
    // Matches no row if all three figures are unchanged, which leaves the indexes alone. IS NOT
    // also compares NULL, which these columns permit.
    _database.run(SAVE_EXPERIENCE, figures.experience, figures.latestDay.time_since_epoch().count(),
                  figures.experienceOnLatestDay, account.id);
}

void AccountStore::setPasswordHash(AccountID id, std::string_view passwordHash) {
    _database.run("UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash, id);
}

void AccountStore::setPushToken(AccountID id, std::string_view token, std::string_view platform) {
    // A token that comes again is written anew, so the order of the rows is the order of the latest registrations.
    Transaction transaction(_database);
    _database.run("REPLACE INTO push_tokens VALUES (?, ?, ?)", token, platform, id);
    // Keeps the account's highest row ids. With the rows 3, 5, 8, 9 and 12, a new token gets a
    // higher one, and row 3 goes. Both statements share the transaction, so a failure here also
    // takes back the registration.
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

// User ids of all kinds share one unique column, so a match of another kind has to be turned away.
std::optional<Account> AccountStore::findByFacebookID(std::string_view facebookID) const {
    auto account = findByUserID(facebookID);
    return account && account->kind == Account::Kind::Facebook ? account : std::nullopt;
}

std::optional<Account> AccountStore::findByName(std::string_view name) const {
    return firstAccountOf(_database.query(_findByNameQuery, trimBlanks(name)));
}

// The column's collation ignores case. An empty address finds nobody, since accounts without one
// hold NULL.
std::optional<Account> AccountStore::findByAddress(std::string_view address) const {
    return firstAccountOf(_database.query("SELECT * FROM accounts WHERE address = ?", address));
}

Leaderboard AccountStore::leaderboard(AccountID viewer, std::optional<Day> day, int length) const {
    Leaderboard board;
    const std::int64_t dayNumber = day.value_or(Day()).time_since_epoch().count();
    if (day) {
        appendStandings(_database.query(TODAY_TOP, dayNumber, length), board.top);
        // Fills up the board with players at 0: for a length of 10 with 3 earners, 7 more are
        // asked for.
        if (const auto rest = length - std::ssize(board.top); rest > 0) {
            appendStandings(_database.query(TODAY_REST, dayNumber, rest), board.top);
        }
    } else {
        appendStandings(_database.query(ALL_TIME_TOP, length), board.top);
    }
    Query own = day ? _database.query(TODAY_OWN, dayNumber, viewer) : _database.query(ALL_TIME_OWN, viewer);
    // The viewer gets a row of their own even if already among the top. An unknown viewer leaves
    // it at position 0.
    if (own.next()) {
        int ahead = 0;
        own.read(board.own.name, board.own.experience, ahead);
        board.own.position = ahead + 1;
    }
    return board;
}

}  // namespace tessaro::server
