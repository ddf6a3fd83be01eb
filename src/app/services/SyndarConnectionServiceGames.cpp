/*
 * Carries online games over the link: listing, searching, joining, playing, chatting and leaving.
 * Requests for the list, a search or a join register their reply handlers before sending, so that
 * a quick answer finds them in place. A handler parses the XML with `parseReply`, has
 * `GameXMLCodec` build the records and dispatches an app event. `_currentRoom` ties the parts
 * together: the answer to a join sets it, turns and chat go out through it, and updates that
 * arrive while it is null are dropped. The server and room manager pointers stay null until
 * `connectCallback` has seen a first link.
 */
#include "app/constants/TessaroMessageEvents.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/services/GameXMLCodec.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/SyndarConnectionService.h"
#include "platform/injection/Injector.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/Server.h"
#include "syndar/Status.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <string>

namespace tessaro {

using platform::XmlElement;

namespace {

constexpr std::string_view CREATE_ROOM_MODULE = "createRoomModule";
constexpr std::string_view USER_MANAGER = "UserManager-Static";

/// The refusals of a search, an invitation or a join that the player is told of.
const std::pair<std::string_view, CreateGameEvent::Type> REFUSALS[] = {
    {"201", CreateGameEvent::CANT_AFFORD_GAME},
    {"202", CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT},
    {"204", CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT},
};

}  // namespace

void SyndarConnectionService::requestFullGameList() {
    if (!_server) {
        return;
    }
    listen(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_LIST_OF_GAMES,
           &SyndarConnectionService::requestFullGameListCallback);
    _server->sendModuleMessage("userModule", "getRegisteredGames");
}

// Serves one reply per request, so it stops listening before it parses, and a malformed text ends
// the wait too. `parseReply` has then reported the failure already, hence the bare return.
void SyndarConnectionService::requestFullGameListCallback(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_LIST_OF_GAMES);
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_LIST_OF_GAMES, text);
    if (!document) {
        return;
    }
    auto games = std::make_shared<GameList>();
    for (const auto& section : GameXMLCodec::sections(document, "gameDetails")) {
        games->push_back(GameXMLCodec::readGameListEntry(section));
    }
    // Games on this device come after the server's: two `gameDetails` sections and one local game
    // give a list of three with the local one last.
    for (auto& game : _passAndPlayGamesService.gamesListAsGameVOs()) {
        games->push_back(std::move(game));
    }
    dispatch(GameListEvent(GameListEvent::RECEIVED_GAME_LIST, games));
}

// Unlike the full list's handler, this one stays registered after each update, until
// `stopListeningForGameListUpdates` removes it. A repeated call leaves the one handler in place.
void SyndarConnectionService::continueListeningForGameListUpdates() {
    if (_isConnected) {
        listen(TessaroMessageEvents::MESSAGE_TYPE_GAME_UPDATE_FOR_GAME_LIST_EVENT,
               &SyndarConnectionService::gameYourNotInHasUpdated);
    }
}

void SyndarConnectionService::stopListeningForGameListUpdates() {
    if (_isConnected) {
        stopListening(TessaroMessageEvents::MESSAGE_TYPE_GAME_UPDATE_FOR_GAME_LIST_EVENT);
    }
}

// Sends a list of exactly one game for the receiver to merge. A well-formed text without a
// `gameDetails` section is dropped silently, while a malformed one has been reported by
// `parseReply`.
void SyndarConnectionService::gameYourNotInHasUpdated(const std::string& text) {
    const XmlElement section = GameXMLCodec::section(
        parseReply(TessaroMessageEvents::MESSAGE_TYPE_GAME_UPDATE_FOR_GAME_LIST_EVENT, text), "gameDetails");
    if (section) {
        dispatch(GameListEvent(GameListEvent::UPDATE_SINGLE_GAME,
                               std::make_shared<GameList>(GameList{GameXMLCodec::readGameListEntry(section)})));
    }
}

void SyndarConnectionService::createGame(std::string_view gameMode, int stake, std::string_view friendID,
                                         std::string_view /*myName*/) {
    searchForGame("searchForGame", gameMode, friendID, stake);
}

// The address travels in the `friendID` field; the message name tells the module how to read it.
void SyndarConnectionService::inviteViaEmail(std::string_view gameMode, std::string_view emailAddress, int stake) {
    searchForGame("searchForGameWithEmailAddress", gameMode, emailAddress, stake);
}

// Checking `_isConnected` is enough to use `_server`, because `connectCallback` sets both
// together.
void SyndarConnectionService::searchForGame(std::string_view message, std::string_view gameMode,
                                            std::string_view friendID, int stake) {
    if (!_isConnected) {
        reportFailure();
        return;
    }
    listenForJoinOutcome();
    _server->sendModuleMessage(CREATE_ROOM_MODULE, message,
                               {{"gameMode", gameMode}, {"friendID", friendID}, {"stake", stake}});
}

// A search and a join end in the same two messages, a refusal or an assigned room. The refusal's
// handler removes both registrations; the assignment's handler leaves them in place.
void SyndarConnectionService::listenForJoinOutcome() {
    listen(TessaroMessageEvents::MESSAGE_TYPE_ROOM_COULD_NOT_BE_JOINED,
           &SyndarConnectionService::handleJoinOrCreateRoomErrorMessage);
    listen(TessaroMessageEvents::MESSAGE_TYPE_ROOM_JOIN_RESULT,
           &SyndarConnectionService::handleRoomHasBeenAssignedAsMarkedForJoining);
}

void SyndarConnectionService::joinGame(std::string_view gameID) {
    if (!_roomManager) {
        reportFailure();
        return;
    }
    const std::string roomID(gameID);
    listenForJoinOutcome();
    _currentRoom = _roomManager->getRoom(roomID);
    // Has to be read before `joinRoom`, which may change the answer. A room not known yet gives
    // false.
    const bool wasInRoom = _currentRoom && _currentRoom->clientIsInRoom();
    const auto room = _roomManager->joinRoom(roomID);
    // Without a request the room module never answers, so the dial would wait for good.
    if (!room || wasInRoom) {
        reportFailure();
        return;
    }
    room->addEventListener(syndar::RoomEvent::JOIN_RESULT, this, &SyndarConnectionService::handleJoinResult);
}

// Reports only the failure of the join itself. On success nothing is dispatched here, since the
// game's data comes in the separate message that `handleRoomHasBeenAssignedAsMarkedForJoining`
// handles.
void SyndarConnectionService::handleJoinResult(const syndar::RoomEvent& event) {
    if (const auto room = _roomManager->getRoom(event.getRoomID().value_or(""))) {
        room->removeEventListener(syndar::RoomEvent::JOIN_RESULT, this, &SyndarConnectionService::handleJoinResult);
    }
    if (event.getStatus() != syndar::Status::SUCCESS) {
        reportFailure();
    }
}

void SyndarConnectionService::handleJoinOrCreateRoomErrorMessage(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_ROOM_JOIN_RESULT);
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_ROOM_COULD_NOT_BE_JOINED);
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_ROOM_COULD_NOT_BE_JOINED, text);
    if (!document) {
        return;
    }
    const std::string code = GameXMLCodec::section(document, "error").child("errorCode").text();
    // The code is compared as text: "201" tells the player that the stake can't be afforded, "202"
    // and "204" share one event, and a code outside the table, such as "203", falls through to the
    // general failure.
    for (const auto& [refusedCode, type] : REFUSALS) {
        if (code == refusedCode) {
            dispatch(CreateGameEvent(type));
            return;
        }
    }
    reportFailure();
}

void SyndarConnectionService::handleRoomHasBeenAssignedAsMarkedForJoining(const std::string& text) {
    listen(TessaroMessageEvents::MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_UPDATE_EVENT,
           &SyndarConnectionService::gameCurrentlyViewedUpdated);
    listen(TessaroMessageEvents::MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_CHAT_EVENT,
           &SyndarConnectionService::gameCurrentlyViewedChatMessaged);
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_ROOM_JOIN_RESULT, text);
    if (!document) {
        return;
    }
    const auto joined = GameXMLCodec::readJoinResult(document);
    const auto room = _roomManager->getRoom(joined.game->gameID);
    // A late answer must not pull the player out of a game on this device.
    if (isLocalGameOpen()) {
        if (room) {
            room->leave();
        }
        return;
    }
    // Set before the events go out, so that a listener that answers `JOIN_GAME` with a turn or a
    // chat message finds its room. The chat so far follows the game it belongs to.
    _currentRoom = room;
    dispatch(GameUpdateEvent(GameUpdateEvent::JOIN_GAME, joined.game, joined.move));
    if (joined.chat) {
        dispatch(ChatUpdateEvent(ChatUpdateEvent::EVENT_CHAT_CONSTRUCT, *joined.chat));
    }
}

void SyndarConnectionService::gameCurrentlyViewedUpdated(const std::string& text) {
    // The player may have left the game that the server still reports on.
    if (!_currentRoom) {
        return;
    }
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_UPDATE_EVENT, text);
    if (!document) {
        return;
    }
    const auto update = GameXMLCodec::readGameUpdate(document);
    // An update that names no game counts as one for the current room. With room "A" open, an
    // update for "B" is dropped and one without an ID is dispatched.
    if (!update.game->gameID.empty() && !isCurrentRoom(update.game->gameID)) {
        return;
    }
    dispatch(GameUpdateEvent(GameUpdateEvent::TURN_TAKEN, update.game, update.move));
}

void SyndarConnectionService::gameCurrentlyViewedChatMessaged(const std::string& text) {
    if (!_currentRoom) {
        return;
    }
    if (const XmlElement document =
            parseReply(TessaroMessageEvents::MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_CHAT_EVENT, text)) {
        dispatch(ChatUpdateEvent(ChatUpdateEvent::EVENT_CHAT_UPDATE, GameXMLCodec::parseXMLToChatVOs(document)));
    }
}

void SyndarConnectionService::leaveGame(std::string_view gameID) {
    if (!_roomManager) {
        return;
    }
    // Cleared before the room is left, so that late updates for this game are ignored. The search
    // below covers rooms other than the current one too, and leaves the first that matches.
    if (isCurrentRoom(gameID)) {
        _currentRoom = nullptr;
    }
    for (const auto& room : _roomManager->getRooms()) {
        if (room->getSimpleRoomID() == gameID) {
            room->leave();
            return;
        }
    }
}

// An empty `data` means that the move could not be turned into XML, and counts as a failure like a
// missing room or link. No handler is registered here; those set up on joining are still
// listening.
void SyndarConnectionService::processTurnFromUser(const MoveVO& move) {
    const auto data = GameXMLCodec::parseMoveVOtoXML(move);
    // The caller has raised the dial, and lowers it with the answer; without a request there is none to wait for.
    if (!_currentRoom || !_isConnected || !data) {
        reportFailure();
        return;
    }
    _currentRoom->sendModuleMessage(TessaroMessageEvents::MESSAGE_TYPE_SEND_TURN,
                                    {{"type", move.moveType}, {"data", *data}});
}

void SyndarConnectionService::sendChatMessageToCurrentRoom(std::string_view text) {
    if (_currentRoom) {
        _currentRoom->sendModuleMessage(TessaroMessageEvents::MESSAGE_TYPE_SEND_CHAT,
                                        {{"type", TessaroMessageEvents::MESSAGE_TYPE_SEND_CHAT}, {"text", text}});
    }
}

// Acts only on the game on screen. The room is forgotten before the page changes, so updates that
// still arrive for the cancelled game are dropped.
void SyndarConnectionService::cancelCurrentGame(const GameVO& game) {
    if (!isCurrentRoom(game.gameID)) {
        return;
    }
    _currentRoom->sendModuleMessage(TessaroMessageEvents::MESSAGE_TYPE_SEND_CANCEL);
    _currentRoom = nullptr;
    dispatch(PageEvent(PageEvent::BACK_PAGE));
}

// Works on a game by its ID, whether or not its room is open. A game still in preparation is
// cancelled, and one in another state is only unregistered from the user. No reply is awaited.
void SyndarConnectionService::dismissGame(const GameVO& game) {
    if (!_server) {
        return;
    }
    const bool isWaiting = game.gameState == TessaroGameConstants::GAMESTATE_PREPARING;
    _server->sendModuleMessage(USER_MANAGER, isWaiting ? "cancelGame" : "unRegisterGameToUser",
                               {{"gameID", game.gameID}});
}

// A local game counts as open when the injector maps the connection interface to an object other
// than this one. Without a mapping the answer is false, and `get` is not called.
bool SyndarConnectionService::isLocalGameOpen() const {
    return _injector.hasMapping<IServerConnectionService>() && &_injector.get<IServerConnectionService>() != this;
}

// True implies that `_currentRoom` is set, which `cancelCurrentGame` relies on when it sends
// without a check of its own.
bool SyndarConnectionService::isCurrentRoom(std::string_view gameID) const {
    return _currentRoom && _currentRoom->getSimpleRoomID() == gameID;
}

// Leaves the room but keeps the pointer; `logout` clears it afterwards.
void SyndarConnectionService::leaveCurrentRoom() {
    if (_currentRoom) {
        _currentRoom->leave();
    }
}

}  // namespace tessaro
