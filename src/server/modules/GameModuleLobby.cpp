/*
 * Gets a player to a game and away from it again. Searching and joining each ask the service for a
 * game, announce it if it has started, and end in the same step, which puts the client in the room
 * and sends it the game. A Refusal thrown on the way is caught by the request's own method and
 * becomes a reply or a note, since one that reached the Switchboard would cost the client its
 * link.
 */
#include "server/base/Refusal.h"
#include "server/games/GameService.h"
#include "server/modules/GameModule.h"
#include "server/modules/Switchboard.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChatStore.h"
#include "server/storage/GameStore.h"
#include "server/wire/Names.h"

namespace tessaro::server {

namespace {

using Reason = Refusal::Reason;

// Throws rather than returning nothing, so that a malformed room id takes the same path as any
// other refusal: joining answers it with ROOM_NOT_FOUND.
GameID gameNamed(std::string_view roomID) {
    if (const auto id = gameOfRoom(roomID)) {
        return *id;
    }
    throw Refusal(Reason::UnknownGame, "That is not the id of a game");
}

}  // namespace

void GameModule::sendList(Client& client, const ModuleMessage& /*message*/) const {
    const std::vector<Game> games = _games.listedFor(client.account());
    std::vector<GameView> views;
    views.reserve(games.size());
    for (const Game& game : games) {
        views.push_back(viewOf(game, client.account()));
    }
    client.tell(Replies::GAME_LIST, gameListDocument(views));
}

void GameModule::search(Game::Invitation invitation, Client& client, const ModuleMessage& message) {
    try {
        const Game game = findOrCreate(invitation, client.account(), message);
        const News news = game.state == Game::State::Playing ? News::Start : News::None;
        // Announced before the client enters, since news goes to those who have the game open: a
        // client still outside gets it once, in its join reply.
        announce(game, news);
        enter(client, game, news);
    } catch (const Refusal& refusal) {
        client.tell(Replies::JOIN_REFUSAL, refusalDocument(refusal));
    }
}

Game GameModule::findOrCreate(Game::Invitation invitation, AccountID player, const ModuleMessage& message) {
    const auto mode = modeNamed(message.value("gameMode"));
    const std::string& friendID = message.value("friendID");
    // The login is checked before the mode, so a guest who names an unknown mode is refused as
    // NotLoggedIn.
    if (player == NOBODY) {
        throw Refusal(Reason::NotLoggedIn, "You are not logged in");
    }
    if (!mode) {
        throw Refusal(Reason::UnknownMode, "There is no such kind of game");
    }
    const bool isByAddress = invitation == Game::Invitation::ByAddress;
    // Only an invitation by address goes on with an empty friendID, to a lookup; otherwise it
    // means a search for any opponent.
    if (!isByAddress && friendID.empty()) {
        return _service.search(player, *mode);
    }
    const auto guest = isByAddress ? _accounts.findByAddress(friendID) : _accounts.findByFacebookID(friendID);
    if (!guest) {
        throw isByAddress ? Refusal(Reason::UnknownAddress, "That e-mail address has no account")
                          : Refusal(Reason::UnknownFriend, "That friend has no account");
    }
    return _service.invite(player, *mode, guest->id, invitation);
}

void GameModule::join(Client& client, const Frame& frame) {
    const std::string& roomID = frame.argument(0);
    if (client.isIn(gameOfRoom(roomID))) {
        client.send(Hrx::JOIN_ROOM_RESULT, {roomID, Statuses::ALREADY_IN_ROOM});
        return;
    }
    try {
        const auto [game, hasStarted] = _service.open(client.account(), gameNamed(roomID));
        if (hasStarted) {
            announce(game, News::Start);
        }
        enter(client, game, hasStarted ? News::Start : News::None);
    } catch (const Refusal& refusal) {
        // Too few coins gets two answers: the refusal with its reason, then PERMISSION_DENIED for
        // the room, as for other reasons except UnknownGame.
        if (refusal.reason() == Reason::TooFewCoins) {
            client.tell(Replies::JOIN_REFUSAL, refusalDocument(refusal));
        }
        const bool isUnknown = refusal.reason() == Reason::UnknownGame;
        client.send(Hrx::JOIN_ROOM_RESULT,
                    {roomID, isUnknown ? Statuses::ROOM_NOT_FOUND : Statuses::PERMISSION_DENIED});
    }
}

void GameModule::enter(Client& client, const Game& game, News news) {
    const AccountID player = client.account();
    const auto chat = _chat.deliver(game.id, player, ChatLimits::LINES_KEPT);
    noteEndShown(game, player);
    client.enterRoom(game.id);
    client.tell(Replies::JOIN_RESULT, joinDocument(viewOf(game, player), news, chat));
}

void GameModule::dismiss(Client& client, std::string_view roomID, Dismissal dismissal) {
    try {
        const AccountID player = client.account();
        const GameID id = gameNamed(roomID);
        const auto [game, hasChanged] =
            dismissal == Dismissal::Always ? _service.dismiss(player, id) : _service.cancel(player, id);
        // A game still waiting is not announced; its host's attributes are updated even if nothing
        // has changed.
        if (game.state == Game::State::Waiting) {
            updateAttributes(game.host().account);
        } else if (hasChanged) {
            announce(game, News::Move);
        }
    } catch (const Refusal& refusal) {
        client.note(std::string("refused a dismissal: ") + refusal.what());
    }
    // Outside the try block, so that the client leaves the room even when the dismissal was
    // refused.
    if (client.isIn(gameOfRoom(roomID))) {
        client.leaveRoom();
    }
}

}  // namespace tessaro::server
