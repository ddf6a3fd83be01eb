#pragma once

#include "server/games/Game.h"

#include <vector>

namespace tessaro::server {

class Database;
class Query;

/// The games in the database. A game takes several rows, so whoever adds or saves one holds a `Transaction`.
class GameStore {
public:
    explicit GameStore(Database& database);

    /// Gives the game its id, which no other game will ever have.
    void add(Game& game);
    void save(const Game& game);
    void markEndSeen(GameID id, AccountID player);

    /// The game's chat goes with it.
    void remove(GameID id);

    [[nodiscard]] bool exists(GameID id) const;
    [[nodiscard]] std::optional<Game> find(GameID id) const;

    /// These are oldest first.
    [[nodiscard]] std::vector<Game> listedFor(AccountID player) const;
    [[nodiscard]] std::vector<Game> waitingForAnyone(Mode mode) const;
    [[nodiscard]] std::vector<Game> withRunningClock() const;

private:
    [[nodiscard]] std::vector<Game> gamesOf(Query ids) const;

    Database& _database;
};

}  // namespace tessaro::server
