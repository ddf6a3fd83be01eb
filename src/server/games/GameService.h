#pragma once

#include "server/games/Game.h"
#include "tessaro/Dealing.h"

#include <functional>

namespace tessaro::server {

class AccountStore;
class Database;
class GameStore;

/// Seats players, has their moves refereed and keeps their coins right. Each operation is one transaction, committed
/// when it returns. Those that take coins, or name a game that is not in the player's list, throw `Refusal`.
class GameService {
public:
    /// Whether a player is looking at a game.
    using Presence = std::function<bool(AccountID, GameID)>;

    /// A game after an operation.
    struct Outcome {
        Game game;
        bool hasChanged = false;
    };

    GameService(Database& database, AccountStore& accounts, GameStore& games, const Scheduler& scheduler, Chance chance,
                TurnLengths turnLengths, Presence presence);

    /// Starts the oldest game that `player` can be matched with, or else makes one that waits.
    Game search(AccountID player, Mode mode);

    /// Makes a game that waits for `guest` alone.
    Game invite(AccountID player, Mode mode, AccountID guest, Game::Invitation invitation);

    /// Opening a game that one is invited to starts it.
    Outcome open(AccountID player, GameID id);

    /// Changes nothing unless the game is running and the move is allowed.
    Outcome move(AccountID player, GameID id, const MoveVO& request);

    /// Skips the turn of a running game if its time is up.
    Outcome skipOverdueTurn(GameID id);

    /// Deletes the game, and gives the host the price back, if it is still waiting.
    Outcome cancel(AccountID player, GameID id);

    /// Takes a game off the player's list. A waiting one is cancelled and a running one resigned.
    Outcome dismiss(AccountID player, GameID id);

private:
    [[nodiscard]] Game gameOf(AccountID player, GameID id) const;
    [[nodiscard]] bool isReadyToStart(const Game& game) const;

    void charge(AccountID player, Mode mode);
    void start(Game& game, AccountID guest);
    void withdraw(const Game& game);
    bool referee(Game& game, AccountID player, const MoveVO& request);
    void beginTurnOrSettle(Game& game);

    Database& _database;
    AccountStore& _accounts;
    GameStore& _games;
    const Scheduler& _scheduler;
    Chance _chance;
    TurnLengths _turnLengths;
    Presence _hasOpen;
};

}  // namespace tessaro::server
