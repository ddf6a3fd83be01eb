/*
 * Carries out what players and the clock do to a game, with the coins that go with it. An
 * operation opens a transaction, loads the game, changes it in memory, saves it with the accounts
 * and commits last; a `Refusal` leaves before the commit. Whatever starts a turn or ends a game by
 * play goes through `beginTurnOrSettle`, which sets the clock or settles the accounts and then
 * saves the game. Helpers load accounts afresh and save them at once, so no caller may hold a
 * changed account across a call to them.
 */
#include "server/games/GameService.h"

#include "server/base/Refusal.h"
#include "server/games/Referee.h"
#include "server/games/Settlement.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Database.h"
#include "server/storage/GameStore.h"

#include <utility>

namespace tessaro::server {

using Reason = Refusal::Reason;
using State = Game::State;

GameService::GameService(Database& database, AccountStore& accounts, GameStore& games, const Scheduler& scheduler,
                         Chance chance, TurnLengths turnLengths, Presence presence)
    : _database(database),
      _accounts(accounts),
      _games(games),
      _scheduler(scheduler),
      _chance(std::move(chance)),
      _turnLengths(turnLengths),
      _hasOpen(std::move(presence)) {}

Game GameService::search(AccountID player, Mode mode) {
    Transaction transaction(_database);
    Game game{.mode = mode, .seats = {Seat{.account = player}}};
    for (Game& waiting : _games.waitingForAnyone(mode)) {
        // A player's own waiting games are passed over, so searching twice leaves two of them
        // waiting, each paid for.
        if (waiting.host().account != player && isReadyToStart(waiting)) {
            game = std::move(waiting);
            break;
        }
    }
    // The host is still `player` only if no waiting game was taken above, as the loop skips the
    // player's own.
    if (game.host().account == player) {
        charge(player, mode);
        _games.add(game);
    } else {
        start(game, player);
    }
    transaction.commit();
    return game;
}

Game GameService::invite(AccountID player, Mode mode, AccountID guest, Game::Invitation invitation) {
    if (guest == player) {
        throw Refusal(Reason::OwnInvitation, "You cannot play against yourself");
    }
    Transaction transaction(_database);
    // The guest's seat is filled already, but the state stays `Waiting` and only the host pays
    // now. The guest pays in `start`, on opening the game.
    Game game{.mode = mode, .invitation = invitation, .seats = {Seat{.account = player}, Seat{.account = guest}}};
    charge(player, mode);
    _games.add(game);
    transaction.commit();
    return game;
}

GameService::Outcome GameService::open(AccountID player, GameID id) {
    Transaction transaction(_database);
    Game game = gameOf(player, id);
    // A host who opens the waiting game, or either player who opens one that is running or over,
    // gets it back unchanged.
    const bool sitsDown = game.state == State::Waiting && player == game.guest().account;
    if (sitsDown) {
        if (!isReadyToStart(game)) {
            throw Refusal(Reason::HostAway, "Your opponent is not at the table");
        }
        start(game, player);
    }
    transaction.commit();
    return {std::move(game), sitsDown};
}

GameService::Outcome GameService::move(AccountID player, GameID id, const MoveVO& request) {
    Transaction transaction(_database);
    Game game = gameOf(player, id);
    const bool isMade = referee(game, player, request);
    transaction.commit();
    return {std::move(game), isMade};
}

GameService::Outcome GameService::skipOverdueTurn(GameID id) {
    Transaction transaction(_database);
    auto found = _games.find(id);
    // A game that is gone has no clock left to keep.
    if (!found) {
        return {Game{.id = id}, false};
    }
    Game game = std::move(*found);
    // The deadline is checked against the stored game, as a move may have come first. If a
    // three-minute turn began at 12:00 and a move at 12:02 set the next deadline to 12:05, a call
    // at 12:03 does nothing. A game that is over has no deadline and is left alone too.
    const bool isOverdue = game.deadline && *game.deadline <= _scheduler.now();
    if (isOverdue) {
        Referee(game, _chance).skip(_accounts.get(game.mover));
        beginTurnOrSettle(game);
    }
    transaction.commit();
    return {std::move(game), isOverdue};
}

GameService::Outcome GameService::cancel(AccountID player, GameID id) {
    Transaction transaction(_database);
    // An invited guest passes this check as well as the host, and so can turn the invitation down;
    // the coins still go back to the host.
    Game game = gameOf(player, id);
    const bool isInTime = game.state == State::Waiting;
    if (isInTime) {
        withdraw(game);
    }
    transaction.commit();
    return {std::move(game), isInTime};
}

GameService::Outcome GameService::dismiss(AccountID player, GameID id) {
    Transaction transaction(_database);
    Game game = gameOf(player, id);
    // Read before the branches below, since resigning turns the state to `Over`. It stays false
    // for a finished game, though that too leaves the player's list.
    const bool hasChanged = game.state != State::Over;
    if (game.state == State::Waiting) {
        withdraw(game);
    } else {
        // Resigning works out of turn. In a finished game `referee` returns false and touches
        // nothing, so both cases can share this path.
        referee(game, player, {.moveType = std::string(MoveVO::RESIGN)});
        game.seatOf(player).isListed = false;
        // The game is kept for as long as the opponent still lists it; the second player to
        // dismiss it removes it.
        if (game.opponentOf(player).isListed) {
            _games.save(game);
        } else {
            _games.remove(id);
        }
    }
    transaction.commit();
    return {std::move(game), hasChanged};
}

Game GameService::gameOf(AccountID player, GameID id) const {
    auto game = _games.find(id);
    if (!game) {
        throw Refusal(Reason::UnknownGame, "There is no such game");
    }
    if (!game->isListedFor(player)) {
        throw Refusal(Reason::NotAPlayer, "That is not one of your games");
    }
    return std::move(*game);
}

// A clock must not start to run against a host who does not know of it.
bool GameService::isReadyToStart(const Game& game) const {
    return !isCompetitive(game.mode) || _hasOpen(game.host().account, game.id);
}

void GameService::charge(AccountID player, Mode mode) {
    Account account = _accounts.get(player);
    // A player with exactly the price may sit down and is left with 0 coins.
    if (account.coins < priceOf(mode)) {
        throw Refusal(Reason::TooFewCoins, "You do not have enough coins");
    }
    account.coins -= priceOf(mode);
    _accounts.save(account);
}

void GameService::start(Game& game, AccountID guest) {
    charge(guest, game.mode);
    // The seat must be taken before the deal, which copies the account of whoever starts into
    // `mover`.
    game.guest().account = guest;
    Referee(game, _chance).deal();
    beginTurnOrSettle(game);
}

void GameService::withdraw(const Game& game) {
    Account host = _accounts.get(game.host().account);
    // Undoes the host's `charge`, and so fits a waiting game alone: once `start` has run, the
    // guest has paid as well.
    host.coins += priceOf(game.mode);
    _accounts.save(host);
    _games.remove(game.id);
}

bool GameService::referee(Game& game, AccountID player, const MoveVO& request) {
    Account account = _accounts.get(player);
    if (game.state != State::Playing || !Referee(game, _chance).apply(account, request)) {
        return false;
    }
    // A move that the referee allows becomes the game's last.
    if (game.lastMove) {
        recordMove(account, *game.lastMove);
    }
    // Saved before `beginTurnOrSettle`, which loads the account again to record a result. The
    // other way round, this older copy would overwrite what the settlement had saved.
    _accounts.save(account);
    beginTurnOrSettle(game);
    return true;
}

void GameService::beginTurnOrSettle(Game& game) {
    // Cleared first, so that neither a finished game nor one without a clock keeps the deadline of
    // the turn before.
    game.deadline.reset();
    if (game.state == State::Over) {
        for (const Seat& seat : game.seats) {
            Account account = _accounts.get(seat.account);
            recordResult(account, game, dayOf(_scheduler.now()));
            _accounts.save(account);
        }
    } else if (const auto length = _turnLengths.of(game.mode)) {
        game.deadline = _scheduler.now() + *length;
    }
    _games.save(game);
}

}  // namespace tessaro::server
