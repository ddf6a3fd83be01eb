#pragma once

#include "server/games/ChatRate.h"
#include "server/games/Game.h"
#include "server/wire/GameWire.h"

#include <map>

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
};

}  // namespace tessaro::server
