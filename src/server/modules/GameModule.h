#pragma once

#include "server/games/ChatRate.h"
#include "server/games/Game.h"
#include "server/wire/GameWire.h"

#include <map>
#include <set>

namespace tessaro::server {

class AccountStore;
class ChatStore;
class Client;
class GameService;
class GameStore;
class ModuleMessage;
class Switchboard;
struct Frame;

/// Answers the requests about games, runs their clocks, and tells both players of whatever has happened.
class GameModule {
public:
    /// Sets the clocks of the stored games going again.
    GameModule(Switchboard& switchboard, Scheduler& scheduler, GameService& service, const AccountStore& accounts,
               GameStore& games, ChatStore& chat);
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;

    /// At the end of each turn of the event loop. Unless what the turn wrote to the database was kept, the clocks that
    /// it checked or set are checked again soon, and then less often, against what the store kept.
    void endTurn(bool isKept);

private:
    // Getting to a game: GameModuleLobby.cpp.
    void sendList(Client& client, const ModuleMessage& message) const;
    void search(Game::Invitation invitation, Client& client, const ModuleMessage& message);
    [[nodiscard]] Game findOrCreate(Game::Invitation invitation, AccountID player, const ModuleMessage& message);
    void join(Client& client, const Frame& frame);
    void enter(Client& client, const Game& game, News news);

    enum class Dismissal { WaitingOnly, Always };
    void dismiss(Client& client, std::string_view roomID, Dismissal dismissal);

    // Inside its room: GameModule.cpp.
    void handleRoomMessage(Client& client, const Frame& frame);
    /// The client is in the game's room.
    void takeTurn(const Client& client, GameID room, const ModuleMessage& message);
    void say(Client& client, GameID room, const ModuleMessage& message);
    void setClock(const Game& game);
    void checkClockAfter(GameID id, Duration delay);

    /// For a check of the clock that throws, or whose turn is lost.
    void checkClockAgain(GameID id);

    /// Follows up a change that has been committed. Those who have the game open are sent `news`, unless it is none.
    void announce(const Game& game, News news);
    void updateAttributes(AccountID player) const;
    void noteEndShown(const Game& game, AccountID player);
    [[nodiscard]] GameView viewOf(const Game& game, AccountID viewer) const;

    Switchboard& _switchboard;
    Scheduler& _scheduler;
    GameService& _service;
    const AccountStore& _accounts;
    GameStore& _games;
    ChatStore& _chat;
    ChatRate _chatRate;
    std::map<GameID, Timer> _clocks;

    /// The clocks that the current turn has checked or set.
    std::set<GameID> _clocksOfThisTurn;

    /// For each clock, the checks made since the last that a turn kept.
    std::map<GameID, int> _clockChecks;
};

}  // namespace tessaro::server
