/*
 * Keeps each game as one row in `games` and two in `seats`, with card lists and hands packed into
 * text columns. `add` makes the rows and `save` only updates them, so a game must be added before
 * it is saved. Reading goes through `find`, which rebuilds a game from both tables; the lists
 * first select ids and then call `find` for each. Values are bound and columns read by position,
 * so the SQL and the calls around it have to change together.
 */
#include "server/storage/GameStore.h"

#include "server/storage/Database.h"
#include "tessaro/Turn.h"
#include "tessaro/vo/TextFields.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessaro::server {

namespace {

// A deadline is in milliseconds since 1970. Zero stands for none, there and in `mover`.
// Saving a move writes to neither index, which keeps its commit small.
constexpr const char* TABLES = R"(
    CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        mode TEXT NOT NULL,
        invitation INTEGER NOT NULL,
        state INTEGER DEFAULT 0,
        deck TEXT, board TEXT, cards_in_bag INTEGER, mover INTEGER, deadline INTEGER,
        move_type TEXT, move_player TEXT, move_user_name TEXT, move_score INTEGER, move_jokers INTEGER,
        move_cards TEXT, move_hands TEXT
    ) STRICT;
    CREATE INDEX IF NOT EXISTS waiting_games ON games (mode, invitation) WHERE state = 0;
    CREATE TABLE IF NOT EXISTS seats (
        game INTEGER REFERENCES games ON DELETE CASCADE,
        position INTEGER,
        account INTEGER REFERENCES accounts,
        rack TEXT, score INTEGER, cards_dealt INTEGER, passes INTEGER, has_seen_end INTEGER, is_listed INTEGER,
        PRIMARY KEY (game, position)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS seats_by_account ON seats (account);
)";

// `mode` and `invitation` are missing here because `add` writes them once; changing them in a
// `Game` and saving it has no effect on the row.
constexpr std::string_view SAVE_GAME = R"(
    UPDATE games SET
        state = ?, deck = ?, board = ?, cards_in_bag = ?, mover = ?, deadline = ?, move_type = ?, move_player = ?,
        move_user_name = ?, move_score = ?, move_jokers = ?, move_cards = ?, move_hands = ?
    WHERE id = ?)";

constexpr std::string_view SAVE_SEAT = R"(
    UPDATE seats SET rack = ?, score = ?, cards_dealt = ?, passes = ?, has_seen_end = ?, is_listed = ?
    WHERE game = ? AND position = ?)";

// Fills a seat only while it is free. Zero becomes NULL, so saving an empty seat leaves it free,
// and once an account is in, no later save replaces it. From then on the statement matches no row,
// which keeps `seats_by_account` untouched by moves.
constexpr std::string_view TAKE_SEAT =
    "UPDATE seats SET account = nullif(?, 0) WHERE game = ? AND position = ? AND account IS NULL";

constexpr char CARD_SEPARATOR = '~';

// A card and its separator take about 12 characters; with a little more room, a deck is written without growing.
constexpr std::size_t ROOM_FOR_A_CARD = 13;

std::string textOf(const CardList& cards) {
    std::string text;
    text.reserve(cards.size() * ROOM_FOR_A_CARD);
    for (const auto& card : cards) {
        if (!text.empty()) {
            text += CARD_SEPARATOR;
        }
        card.appendTextTo(text);
    }
    return text;
}

// `a~b` has one separator, so room is reserved for two cards. Empty text is handled apart, as the
// count plus one would take it for one card.
CardList cardsFrom(std::string_view text) {
    CardList cards;
    if (!text.empty()) {
        cards.reserve(std::ranges::count(text, CARD_SEPARATOR) + 1);
        TextFields::forEachField(text, CARD_SEPARATOR, [&cards](std::string_view field) {
            cards.push_back(CardVO::createCardFromString(field));
        });
    }
    return cards;
}

/// The form that `RackVO::createRackFromString` reads.
std::string textOf(const std::vector<HandVO>& hands) {
    std::string text;
    for (const auto& hand : hands) {
        // Cards `a` and `b` in a hand of type `t` with score 30 and multiplier 2 become
        // `a~b&30&t&2`, and a `#` goes before each further hand.
        text += (text.empty() ? "" : "#") + textOf(hand.cards) + '&' + std::to_string(hand.score) + '&' + hand.type +
                '&' + std::to_string(hand.multiplier);
    }
    return text;
}

std::vector<HandVO> handsFrom(std::string_view text) {
    return text.empty() ? std::vector<HandVO>() : handsOf(RackVO::createRackFromString(text));
}

// Reads the last seven columns of a game's row. `save` writes a default move where there is none,
// and an empty type is what turns back into `nullopt`. Legality is not stored: a move that was
// saved counts as legal.
std::optional<MoveVO> readMove(Query& row) {
    MoveVO move{.MoveWasLegal = true};
    row.read(move.moveType, move.playerID, move.userName, move.score, move.jokersUsed);
    move.cardsUsed = cardsFrom(row.text());
    move.handsPlayed = handsFrom(row.text());
    return move.moveType.empty() ? std::nullopt : std::optional(std::move(move));
}

// Expects the columns of `games` in the order in which the table declares them, since `find`
// selects `*`. A column added before `move_hands` would shift all that follow it here.
Game readGame(Query& row) {
    Game game;
    row.read(game.id);
    const std::string modeName = row.text();
    const auto mode = modeNamed(modeName);
    if (!mode) {
        throw std::runtime_error("game " + std::to_string(game.id) + " is of the unknown mode " + modeName);
    }
    game.mode = *mode;
    row.read(game.invitation, game.state);
    game.deck = cardsFrom(row.text());
    game.cardsOnBoard = cardsFrom(row.text());
    row.read(game.cardsLeftInBag, game.mover);
    if (const auto deadline = row.integer(); deadline != 0) {
        game.deadline = WallTime(Duration(deadline));
    }
    game.lastMove = readMove(row);
    return game;
}

}  // namespace

GameStore::GameStore(Database& database) : _database(database) {
    _database.runScript(TABLES);
}

void GameStore::add(Game& game) {
    _database.run("INSERT INTO games (mode, invitation) VALUES (?, ?)", nameOf(game.mode), game.invitation);
    game.id = _database.lastRowID();
    // `?1` stands twice, so one bound id serves both rows. `save` needs them, as it updates seats
    // and never inserts them.
    _database.run("INSERT INTO seats (game, position) VALUES (?1, 0), (?1, 1)", game.id);
    save(game);
}

void GameStore::save(const Game& game) {
    const MoveVO move = game.lastMove.value_or(MoveVO());
    // A missing deadline is saved as the epoch, whose count is 0, and `readGame` turns 0 back into
    // none.
    _database.run(SAVE_GAME, game.state, textOf(game.deck), textOf(game.cardsOnBoard), game.cardsLeftInBag, game.mover,
                  game.deadline.value_or(WallTime()).time_since_epoch().count(), move.moveType, move.playerID,
                  move.userName, move.score, move.jokersUsed, textOf(orEmpty(move.cardsUsed)), textOf(move.handsPlayed),
                  game.id);
    for (int position = 0; const Seat& seat : game.seats) {
        _database.run(TAKE_SEAT, seat.account, game.id, position);
        _database.run(SAVE_SEAT, textOf(seat.rack), seat.score, seat.cardsDealt, seat.passesInARow, seat.hasSeenEnd,
                      seat.isListed, game.id, position);
        ++position;
    }
}

void GameStore::markEndSeen(GameID id, AccountID player) {
    _database.run("UPDATE seats SET has_seen_end = 1 WHERE game = ? AND account = ?", id, player);
}

void GameStore::remove(GameID id) {
    _database.run("DELETE FROM games WHERE id = ?", id);
}

bool GameStore::exists(GameID id) const {
    return _database.query("SELECT 1 FROM games WHERE id = ?", id).next();
}

std::optional<Game> GameStore::find(GameID id) const {
    Query row = _database.query("SELECT * FROM games WHERE id = ?", id);
    if (!row.next()) {
        return std::nullopt;
    }
    Game game = readGame(row);
    // This runs while `row` is still open, which is allowed because the two SQL texts differ.
    Query seats = _database.query("SELECT position, account, score, cards_dealt, passes, has_seen_end, is_listed, rack "
                                  "FROM seats WHERE game = ?",
                                  id);
    while (seats.next()) {
        Seat& seat = game.seats.at(seats.integer());
        seats.read(seat.account, seat.score, seat.cardsDealt, seat.passesInARow, seat.hasSeenEnd, seat.isListed);
        seat.rack = cardsFrom(seats.text());
    }
    // Earlier versions went on counting jokers that an empty deck would never deal.
    game.cardsLeftInBag = bagCount(game.deck, game.host().cardsDealt, game.guest().cardsDealt);
    return game;
}

std::vector<Game> GameStore::listedFor(AccountID player) const {
    return gamesOf(_database.query("SELECT game FROM seats WHERE account = ? AND is_listed ORDER BY game", player));
}

std::vector<Game> GameStore::waitingForAnyone(Mode mode) const {
    // The query spells the state as a literal 0, the same condition as that of the `waiting_games`
    // index, so the enumeration has to keep `Waiting` at zero.
    static_assert(Game::State::Waiting == Game::State{0});
    return gamesOf(_database.query("SELECT id FROM games WHERE state = 0 AND invitation = ? AND mode = ? ORDER BY id",
                                   Game::Invitation::None, nameOf(mode)));
}

std::vector<Game> GameStore::withRunningClock() const {
    return gamesOf(_database.query("SELECT id FROM games WHERE deadline != 0 ORDER BY id"));
}

// Takes over the query and steps it while `find` runs its own for each id. The SQL passed in must
// therefore differ from both texts in `find`, or they would share one statement.
std::vector<Game> GameStore::gamesOf(Query ids) const {
    std::vector<Game> games;
    while (ids.next()) {
        // The ids come from the same database; a game that is no longer there is left out.
        if (auto game = find(ids.integer())) {
            games.push_back(std::move(*game));
        }
    }
    return games;
}

}  // namespace tessaro::server
