#include "server/modules/GameModule.h"

#include "server/base/Text.h"
#include "server/games/GameService.h"
#include "server/modules/Switchboard.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChatStore.h"
#include "server/storage/GameStore.h"
#include "server/wire/Names.h"

#include <algorithm>
#include <utility>

namespace tessaro::server {

namespace {

using namespace std::chrono_literals;

/// A clock that is checked again waits this long at first, and twice as long each time after, up to the longest.
constexpr Duration FIRST_CLOCK_RETRY = 1s;
constexpr Duration LONGEST_CLOCK_RETRY = 5s;

Duration clockRetryAfter(int checks) {
    // Enough to pass the longest, and far from overflowing.
    constexpr int ENOUGH_DOUBLINGS = 3;
    return std::min(FIRST_CLOCK_RETRY * (1 << std::clamp(checks - 1, 0, ENOUGH_DOUBLINGS)), LONGEST_CLOCK_RETRY);
}

void leave(Client& client, const Frame& frame) {
    const std::string& roomID = frame.argument(0);
    if (client.isIn(gameOfRoom(roomID))) {
        client.leaveRoom();
    } else {
        client.send(Hrx::LEAVE_ROOM_RESULT, {roomID, Statuses::NOT_IN_ROOM});
    }
}

}  // namespace

GameModule::GameModule(Switchboard& switchboard, Scheduler& scheduler, GameService& service,
                       const AccountStore& accounts, GameStore& games, ChatStore& chat)
    : _switchboard(switchboard),
      _scheduler(scheduler),
      _service(service),
      _accounts(accounts),
      _games(games),
      _chat(chat) {
    using namespace Modules;
    using enum Switchboard::Access;
    const auto dismissing = [this](Dismissal dismissal) {
        return [this, dismissal](Client& client, const ModuleMessage& message) {
            dismiss(client, message.value("gameID"), dismissal);
        };
    };
    switchboard.onModuleMessage(USER, "getRegisteredGames", LoggedIn, std::bind_front(&GameModule::sendList, this));
    switchboard.onModuleMessage(USER_MANAGER, "cancelGame", LoggedIn, dismissing(Dismissal::WaitingOnly));
    switchboard.onModuleMessage(USER_MANAGER, "unRegisterGameToUser", LoggedIn, dismissing(Dismissal::Always));

    // A search without a login gets as far as its handler, to be refused in the way that the app waits for.
    switchboard.onModuleMessage(CREATE_ROOM, "searchForGame", Anyone,
                                std::bind_front(&GameModule::search, this, Game::Invitation::ByFacebookID));
    switchboard.onModuleMessage(CREATE_ROOM, "searchForGameWithEmailAddress", Anyone,
                                std::bind_front(&GameModule::search, this, Game::Invitation::ByAddress));

    switchboard.onFrame(Hrx::JOIN_ROOM, std::bind_front(&GameModule::join, this));
    switchboard.onFrame(Hrx::LEAVE_ROOM, leave);
    switchboard.onFrame(Hrx::SEND_ROOMMODULE_MESSAGE, std::bind_front(&GameModule::handleRoomMessage, this));

    for (const Game& game : _games.withRunningClock()) {
        setClock(game);
    }
}

void GameModule::handleRoomMessage(Client& client, const Frame& frame) {
    const ModuleMessage message(frame);
    const auto room = gameOfRoom(message.target());
    if (!room || !client.isIn(room)) {
        client.note("ignored " + message.name() + " from outside the room");
    } else if (message.name() == "CANCEL") {
        dismiss(client, message.target(), Dismissal::WaitingOnly);
    } else if (!_games.exists(*room)) {
        client.note("ignored " + message.name() + " for a game that was cancelled");
    } else if (message.name() == "MSG_TURN") {
        takeTurn(client, *room, message);
    } else if (message.name() == "MSG_CHAT") {
        say(client, *room, message);
    } else {
        client.note("ignored the room message " + message.name());
    }
}

void GameModule::takeTurn(const Client& client, GameID room, const ModuleMessage& message) {
    const auto [game, isMade] =
        _service.move(client.account(), room, readMove(message.value("type"), message.value("data")));
    if (isMade) {
        announce(game, News::Move);
    } else if (game.state != Game::State::Over) {
        // Once it is over, an update without a move would wipe from the screen who resigned.
        client.tell(Replies::GAME_UPDATE, updateDocument(viewOf(game, client.account()), News::None));
    }
}

void GameModule::say(Client& client, GameID room, const ModuleMessage& message) {
    const auto found = _games.find(room);
    if (!found) {
        return;
    }
    const Game& game = *found;
    if (!game.allowsChat()) {
        client.noteOnce("refused chat in a game without it");
        return;
    }
    if (!_chatRate.admits(client.account(), _scheduler.now())) {
        client.noteOnce("refused chat lines past the rate");
        return;
    }
    const Client* const opponent = _switchboard.clientIn(game.id, game.opponentOf(client.account()).account);
    const std::string text = withoutControlCharacters(message.value("text"));
    ChatLine line{.sender = client.account(),
                  .text = std::string(firstCharacters(text, ChatLimits::LINE_LENGTH)),
                  .isDelivered = opponent != nullptr};
    line.stamp = _chat.add(game.id, line);

    // It is news to the opponent even so, whose chat panel may be shut.
    line.isDelivered = false;
    for (const Client* const listener : {static_cast<const Client*>(&client), opponent}) {
        if (listener != nullptr) {
            listener->tell(Replies::CHAT, chatDocument(line, listener->account()));
        }
    }
}

void GameModule::setClock(const Game& game) {
    _clocksOfThisTurn.insert(game.id);
    if (game.deadline) {
        checkClockAfter(game.id, *game.deadline - _scheduler.now());
    } else {
        _clocks.erase(game.id);
    }
}

void GameModule::checkClockAfter(GameID id, Duration delay) {
    _clocks[id] = _scheduler.after(delay, [this, id] {
        ++_clockChecks[id];
        // This stands if the check throws, and is replaced if it does not.
        checkClockAgain(id);
        const auto [game, isSkipped] = _service.skipOverdueTurn(id);
        if (isSkipped) {
            announce(game, News::Move);
        } else {
            setClock(game);
        }
    });
}

// A skip that a lost turn took with it is made by a later check, which the stored deadline keeps from making it twice.
// A lost move or end of a game leaves the clock as the store has it.
void GameModule::endTurn(bool isKept) {
    for (const GameID id : std::exchange(_clocksOfThisTurn, {})) {
        if (isKept) {
            _clockChecks.erase(id);
        } else {
            checkClockAgain(id);
        }
    }
}

void GameModule::checkClockAgain(GameID id) {
    checkClockAfter(id, clockRetryAfter(_clockChecks[id]));
}

void GameModule::announce(const Game& game, News news) {
    setClock(game);
    for (const Seat& seat : game.seats) {
        const Client* const client = _switchboard.clientOf(seat.account);
        updateAttributes(seat.account);
        if (client == nullptr || !seat.isListed) {
            continue;
        }
        const GameView view = viewOf(game, seat.account);
        client->tell(Replies::GAME_LIST_UPDATE, gameListDocument({&view, 1}));
        if (news != News::None && client->isIn(game.id)) {
            noteEndShown(game, seat.account);
            client->tell(Replies::GAME_UPDATE, updateDocument(view, news));
        }
    }
}

void GameModule::updateAttributes(AccountID player) const {
    if (Client* const client = _switchboard.clientOf(player)) {
        client->updateAttributes(_accounts.get(player), dayOf(_scheduler.now()));
    }
}

// Only the store learns of it: the first showing of the end goes with the last move, and later ones without.
void GameModule::noteEndShown(const Game& game, AccountID player) {
    if (game.state == Game::State::Over) {
        _games.markEndSeen(game.id, player);
    }
}

GameView GameModule::viewOf(const Game& game, AccountID viewer) const {
    const AccountID opponent = game.opponentOf(viewer).account;
    return {game, viewer, opponent == NOBODY ? Account() : _accounts.get(opponent), _scheduler.now()};
}

}  // namespace tessaro::server
