/*
 * Tests the storage classes against a real SQLite file in a temporary folder. The scheduler holds
 * back the copying of the write-ahead log until catchUp(), so tests decide when the log falls
 * behind. Commits can be gathered: from gatherCommits() on, writes stay unseen by other
 * connections until commitGathered(), which returns false if they were lost. Tests therefore look
 * through a second connection to see what is really committed. The remaining tests write games and
 * chat through their stores and read them back.
 */
#include "server/games/ChatRate.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChatStore.h"
#include "server/storage/Database.h"
#include "server/storage/GameStore.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/LaggingScheduler.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::server {
namespace {

using testing::ElementsAre;

/// The notes that a connection of its own sees, in the order in which they were written.
std::vector<std::string> notesIn(Database& reader) {
    std::vector<std::string> texts;
    Query rows = reader.query("SELECT text FROM notes ORDER BY rowid");
    while (rows.next()) {
        texts.push_back(rows.text());
    }
    return texts;
}

/// While it lives, the connections opened refuse each statement that ends a transaction and that it is told of, once,
/// as a failing disk might.
class RefusedEnds {
public:
    // SQLite calls watch() for each connection opened from now on, in the whole process.
    // Connections already open are not watched, so this object must be made before the Database it
    // is meant for.
    RefusedEnds() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch)); }

    RefusedEnds(const RefusedEnds&) = delete;
    RefusedEnds& operator=(const RefusedEnds&) = delete;
    // The lists are static and outlive the object, so they are emptied here; otherwise a leftover
    // refusal would strike a later test.
    ~RefusedEnds() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        refused.clear();
        isOpeningRefused = false;
    }

    // Replaces whatever was left of an earlier list. An entry is used up by one refusal, so a
    // statement to be refused twice has to be listed twice.
    void refuse(std::multiset<std::string> statements) { refused = std::move(statements); }

    /// From now on no connection opens at all.
    void refuseToOpen() { isOpeningRefused = true; }

private:
    // Any result but SQLITE_OK makes the opening of the connection itself fail.
    static int watch(sqlite3* connection, const char** /*error*/, const void* /*routines*/) {
        return isOpeningRefused ? SQLITE_CANTOPEN : sqlite3_set_authorizer(connection, &authorize, nullptr);
    }

    // SQLite asks this while it compiles a statement, before running it. A refused COMMIT or
    // ROLLBACK therefore fails without touching the transaction, which stays open.
    static int authorize(void* /*data*/, int action, const char* statement, const char* /*unused*/,
                         const char* /*database*/, const char* /*trigger*/) {
        // Savepoints come under an action code of their own and so pass unhindered.
        if (action != SQLITE_TRANSACTION) {
            return SQLITE_OK;
        }
        const auto found = refused.find(statement);
        if (found == refused.end()) {
            return SQLITE_OK;
        }
        // Erasing by iterator takes out one entry; erasing by value would drop its duplicates too.
        refused.erase(found);
        return SQLITE_DENY;
    }

    static inline std::multiset<std::string> refused;
    static inline bool isOpeningRefused = false;
};

struct StoreTest : testing::Test {
    /// A test fails on a game that is not there.
    static Game reread(const GameStore& games, GameID id) {
        auto game = games.find(id);
        if (!game) {
            // The ASSERT macros need a function that returns nothing, so a missing game ends the
            // test by an exception.
            throw std::runtime_error("the game is not stored");
        }
        return std::move(*game);
    }

    // The length of the file, not of what is in use: SQLite can start the log afresh from its
    // beginning without shortening the file.
    [[nodiscard]] std::uintmax_t logSize() const { return std::filesystem::file_size(folder.path() / "test.db-wal"); }

    // The order of these members counts: the database is closed first, then the scheduler it uses
    // goes, and the folder is removed last.
    support::TemporaryFolder folder;
    support::LaggingScheduler scheduler;
    Database database{folder.path() / "test.db", scheduler};
};

TEST_F(StoreTest, TheLogStaysShortWhenItsCopyFallsBehindAndShrinksOnceItCatchesUp) {
    database.runScript("CREATE TABLE notes (text TEXT) STRICT");
    Query pageSize = database.query("PRAGMA page_size");
    ASSERT_TRUE(pageSize.next());
    const auto pageBytes = static_cast<std::uintmax_t>(pageSize.integer());
    // Finished before the writes begin, since a read left open can keep SQLite from starting its
    // log afresh.
    pageSize.finish();

    // Each note takes some 17 pages, so that the log passes its limit well before the end.
    const std::string note(64 << 10, 'n');
    std::uintmax_t longest = 0;
    for (int count = 0; count < 700; ++count) {
        database.run("INSERT INTO notes VALUES (?)", note);
        // Measured after each write, because the log may be longest somewhere in the middle.
        longest = std::max(longest, logSize());
    }
    EXPECT_LT(longest, (Database::MAXIMUM_PAGES_IN_LOG + 100) * pageBytes);

    scheduler.catchUp();
    // Catching up alone does not shorten the file; that is looked for after the next write, which
    // can start the log afresh.
    database.run("INSERT INTO notes VALUES ('one more')");
    EXPECT_LE(logSize(), static_cast<std::uintmax_t>(Database::LOG_SIZE_KEPT));
    Query count = database.query("SELECT count(*) FROM notes");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(), 701) << "nothing written is lost";
}

TEST_F(StoreTest, TheLogKeepsItsLengthWhileCommitsOutrunItsCopyAndIsCutBackAtMostOnceAMinute) {
    database.runScript("CREATE TABLE notes (text TEXT) STRICT");
    const std::string note(64 << 10, 'n');
    const auto fill = [&] {
        for (int count = 0; count < 700; ++count) {
            database.run("INSERT INTO notes VALUES (?)", note);
        }
    };
    fill();
    // Nothing has caught up during the 700 writes, so this is the length that the next write must
    // leave alone.
    const std::uintmax_t longest = logSize();
    ASSERT_GT(longest, static_cast<std::uintmax_t>(Database::LOG_SIZE_KEPT));
    database.run("INSERT INTO notes VALUES ('one more')");
    EXPECT_EQ(logSize(), longest) << "the log started afresh, but its file was not cut under load";

    scheduler.catchUp();
    database.run("INSERT INTO notes VALUES ('one more')");
    EXPECT_LE(logSize(), static_cast<std::uintmax_t>(Database::LOG_SIZE_KEPT));

    // The scheduler's clock stands still, so the next catching up comes within the minute.
    fill();
    // The copy is complete again, yet the file stays long, because by the scheduler's clock it was
    // cut less than a minute ago.
    scheduler.catchUp();
    database.run("INSERT INTO notes VALUES ('one more')");
    EXPECT_GT(logSize(), static_cast<std::uintmax_t>(Database::LOG_SIZE_KEPT));
}

TEST_F(StoreTest, GatheredCommitsAreKeptTogetherAndWhatAStepUndoesStaysUndone) {
    database.runScript("CREATE TABLE notes (text TEXT) STRICT");
    // A second connection sees only what is committed, while `database` would also see its own
    // pending writes.
    Database reader{folder.path() / "test.db", scheduler};
    const auto notes = [&reader] { return notesIn(reader); };
    database.gatherCommits();
    {
        Transaction kept(database);
        database.run("INSERT INTO notes VALUES ('kept')");
        // Within a gathered commit this makes the note part of what will be kept, but does not yet
        // show it to the reader.
        kept.commit();
    }
    {
        // Never committed, so leaving the block undoes this note alone and spares "kept", written
        // before it in the same gathered commit.
        const Transaction undone(database);
        database.run("INSERT INTO notes VALUES ('undone')");
    }
    database.run("INSERT INTO notes VALUES ('loose')");
    EXPECT_THAT(notes(), testing::IsEmpty()) << "nothing is seen before the gathered commit";

    EXPECT_TRUE(database.commitGathered());
    EXPECT_THAT(notes(), ElementsAre("kept", "loose"));
    EXPECT_TRUE(database.commitGathered()) << "with nothing gathered";
}

TEST_F(StoreTest, AGatheredTransactionThatTheDatabaseLosesIsToldAndNoneOfItIsKept) {
    database.runScript(R"(
        CREATE TABLE notes (text TEXT) STRICT;
        CREATE TABLE parents (id INTEGER PRIMARY KEY);
        CREATE TABLE children (parent INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED);
    )");
    // Counts over the writing connection, which sees its own pending rows as well, so 0 means that
    // they are gone and not merely uncommitted.
    const auto count = [this](const char* table) {
        Query rows = database.query("SELECT count(*) FROM " + std::string(table));
        EXPECT_TRUE(rows.next());
        return rows.integer();
    };
    database.gatherCommits();
    // The two losses come at different times. ROLLBACK ends the transaction at once, while the
    // child without a parent is accepted now and fails only at the commit, where the deferred
    // foreign key is checked.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"undone on its own", [this] { database.run("ROLLBACK"); }},
        {"refused at its commit", [this] { database.run("INSERT INTO children VALUES (7)"); }},
    };
    for (const auto& [name, loss] : losses) {
        database.run("INSERT INTO notes VALUES ('before')");
        loss();
        // Written after the loss, yet it must not be kept either: everything between two calls of
        // commitGathered() stands or falls together.
        database.run("INSERT INTO notes VALUES ('after')");
        EXPECT_FALSE(database.commitGathered()) << name;
        EXPECT_EQ(count("notes"), 0) << name;
        EXPECT_EQ(count("children"), 0) << name;
        // A loss is told once; the next round starts clean and succeeds.
        EXPECT_TRUE(database.commitGathered()) << name;
    }
    database.run("INSERT INTO notes VALUES ('next')");
    EXPECT_TRUE(database.commitGathered()) << "the database goes on";
    EXPECT_EQ(count("notes"), 1);
}

// Only a commit that covers a turn keeps it. One that cannot even be rolled back must not carry later turns with it.
TEST(Store, ATurnIsKeptOnlyByACommitOfItsOwn) {
    const support::TemporaryFolder folder;
    support::LaggingScheduler scheduler;
    // Declared before the database so that both connections below are watched, and so that it
    // outlives them.
    RefusedEnds ends;
    Database database{folder.path() / "test.db", scheduler};
    database.runScript("CREATE TABLE notes (text TEXT) STRICT");
    Database reader{folder.path() / "test.db", scheduler};
    const auto notes = [&reader] { return notesIn(reader); };
    database.gatherCommits();

    // With both refused, the note can be neither kept nor undone on this connection, and a later
    // commit there would carry it along.
    ends.refuse({"COMMIT", "ROLLBACK"});
    database.run("INSERT INTO notes VALUES ('refused')");
    EXPECT_FALSE(database.commitGathered());
    database.run("INSERT INTO notes VALUES ('next')");
    EXPECT_TRUE(database.commitGathered());
    EXPECT_THAT(notes(), ElementsAre("next")) << "kept by a commit of its own";

    // Opens a transaction by hand, behind the back of the gathering. Its note is lost and
    // reported, and the next turn is kept again.
    database.runScript("BEGIN");
    database.run("INSERT INTO notes VALUES ('in a transaction left open')");
    EXPECT_FALSE(database.commitGathered());
    database.run("INSERT INTO notes VALUES ('last')");
    EXPECT_TRUE(database.commitGathered());
    EXPECT_THAT(notes(), ElementsAre("next", "last"));

    // Rather than tell of what it cannot keep, the server stops.
    ends.refuse({"COMMIT", "ROLLBACK"});
    // The same two refusals were survived above, so what makes the difference here is that no
    // fresh connection can be had. The call then throws instead of returning false.
    ends.refuseToOpen();
    database.run("INSERT INTO notes VALUES ('unkept')");
    EXPECT_THROW(static_cast<void>(database.commitGathered()), std::runtime_error);
}

TEST_F(StoreTest, AGameKeepsTheChatThatItsPlayersCanStillBeShown) {
    AccountStore accounts(database);
    GameStore games(database);
    ChatStore chat(database);
    Account anna{.userID = "a", .name = "anna", .passwordHash = "-"};
    accounts.add(anna);
    std::array<Game, 2> both{};
    for (Game& game : both) {
        game.seats[0].account = anna.id;
        // Each game is added in a transaction of its own, committed before the chat refers to its
        // id.
        Transaction transaction(database);
        games.add(game);
        transaction.commit();
    }
    // 50 lines more than a game keeps, so the oldest 50 must go.
    constexpr int SAID = ChatLimits::LINES_KEPT + 50;
    for (int count = 1; count <= SAID; ++count) {
        // The text is the running number, so a line's text shows which stamp it should have.
        chat.add(both[0].id, {.sender = anna.id, .text = std::to_string(count)});
    }
    chat.add(both[1].id, {.sender = anna.id, .text = "elsewhere"});

    const auto lines = chat.deliver(both[0].id, anna.id, SAID);
    ASSERT_EQ(lines.size(), std::size_t{ChatLimits::LINES_KEPT});
    EXPECT_EQ(lines.front().text, std::to_string(SAID - ChatLimits::LINES_KEPT + 1));
    EXPECT_EQ(lines.back().stamp, SAID);
    Query rows = database.query("SELECT count(*) FROM chat");
    ASSERT_TRUE(rows.next());
    // Counts the table itself, to show that old lines are deleted and not merely held back; the
    // one extra is the other game's line.
    EXPECT_EQ(rows.integer(), ChatLimits::LINES_KEPT + 1);
    rows.finish();
    EXPECT_EQ(chat.add(both[0].id, {.sender = anna.id, .text = "later"}), SAID + 1) << "stamps go on counting";
    // Trimming one game's chat leaves the other's alone.
    EXPECT_THAT(chat.deliver(both[1].id, anna.id, SAID).size(), 1U);
}

TEST_F(StoreTest, AGameReadsBackCardForCard) {
    const AccountStore accounts(database);
    GameStore games(database);
    Game game;
    game.deck = support::cards("AC 10D *7H * KS QS");
    game.deck[1].isJoker = true;
    // The extreme coordinates show that positions are stored in the full range of int, negative
    // ones included.
    game.deck[2] = game.deck[2].at(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A card with nothing set must come back too, rather than be skipped or end the list.
    game.deck.push_back(CardVO());
    game.cardsOnBoard = support::cards("2C@6,8 3C@7,8 4C@8,8 *JD@9,8");
    // Two equal cards and a joker between others: neither duplicates nor order may be lost.
    game.host().rack = support::cards("5S 5S * 9H 10H");
    MoveVO played{.MoveWasLegal = true, .moveType = std::string(MoveVO::PLAY), .cardsUsed = game.cardsOnBoard};
    played.handsPlayed = {
        {.type = "ST", .score = 20, .multiplier = 2, .cards = support::cards("2C@6,8 3C@7,8 4C@8,8 *JD@9,8")},
        {.type = "PA", .score = -3, .multiplier = 0, .cards = support::cards("*")},
    };
    game.lastMove = played;
    {
        Transaction transaction(database);
        games.add(game);
        transaction.commit();
    }

    const Game read = reread(games, game.id);
    EXPECT_EQ(read.deck, game.deck);
    EXPECT_EQ(read.cardsOnBoard, game.cardsOnBoard);
    EXPECT_EQ(read.host().rack, game.host().rack);
    EXPECT_THAT(read.guest().rack, testing::IsEmpty());
    // If no move was read back, an empty one takes its place, and the comparisons below fail
    // instead of the access.
    const MoveVO move = read.lastMove.value_or(MoveVO());
    EXPECT_EQ(move.cardsUsed, played.cardsUsed);
    EXPECT_EQ(move.handsPlayed, played.handsPlayed);
}

TEST_F(StoreTest, StoredCardTextsReadAsTheyAlwaysHave) {
    const AccountStore accounts(database);
    GameStore games(database);
    Game game;
    {
        Transaction transaction(database);
        games.add(game);
        transaction.commit();
    }
    const struct {
        std::string_view stored, reading;
    } cases[] = {
        {"", ""},
        {"H,Q,0,5,8", "H,Q,0,5,8"},
        {"~", ",??,0,-1,-1 ,??,0,-1,-1"},
        {"H,Q,0,5,8~", "H,Q,0,5,8 ,??,0,-1,-1"},
        {"~H,Q,0,5,8~~D,2,1,x,", ",??,0,-1,-1 H,Q,0,5,8 ,??,0,-1,-1 D,2,1,0,0"},
        {"H,Q,0,5~8~S,JKR,1,1,2,3", ",??,0,-1,-1 ,??,0,-1,-1 ,??,0,-1,-1"},
        {"X,A,0,1e1,-2.5~H,Q,0,5,8", ",A,0,10,-2 H,Q,0,5,8"},
    };
    for (const auto& [stored, reading] : cases) {
        // Written straight into the row, past the GameStore, so that texts it might not write
        // itself can be read too.
        database.run("UPDATE games SET deck = ? WHERE id = ?", std::string(stored), game.id);
        const Game read = reread(games, game.id);
        std::string texts;
        for (const auto& card : read.deck) {
            texts += (texts.empty() ? "" : " ") + card.toString();
        }
        EXPECT_EQ(texts, reading) << stored;
    }
}

TEST_F(StoreTest, ALostGatheredTransactionIsToldWithTheReasonThatTheDatabaseGave) {
    database.runScript(R"(
        CREATE TABLE parents (id INTEGER PRIMARY KEY);
        CREATE TABLE children (parent INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED);
        CREATE TABLE vetoed (id INTEGER);
        CREATE TRIGGER veto BEFORE INSERT ON vetoed BEGIN SELECT RAISE(ROLLBACK, 'vetoed by a trigger'); END;
    )");
    database.gatherCommits();
    // The three losses differ in who gives the reason: the commit's foreign key check, the
    // trigger's RAISE, which undoes the whole transaction, or, after a plain ROLLBACK that
    // succeeds, the Database class itself.
    const struct {
        const char* loss;
        const char* reason;
    } cases[] = {
        {"INSERT INTO children VALUES (7)", "FOREIGN KEY constraint failed"},
        {"INSERT INTO vetoed VALUES (1)", "vetoed by a trigger"},
        {"ROLLBACK", "the database undid the transaction"},
    };
    for (const auto& [loss, reason] : cases) {
        // Puts a write in before the loss, so that there is a transaction to lose; SQLite refuses
        // a ROLLBACK without one.
        database.run("INSERT INTO parents DEFAULT VALUES");
        // A statement that fails at once, like the vetoed insert, throws here. The failing child
        // throws nothing yet, so an exception is allowed but not demanded.
        try {
            database.run(loss);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
        // A further write after the loss must neither be kept nor replace the reason first given.
        database.run("INSERT INTO parents DEFAULT VALUES");
        EXPECT_FALSE(database.commitGathered()) << loss;
        EXPECT_EQ(database.lossReason(), reason) << loss;
    }
}

}  // namespace
}  // namespace tessaro::server
