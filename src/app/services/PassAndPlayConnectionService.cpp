/*
 * Plays the part of the server for a game on one device. A request finds its record in the games
 * service, a turn goes through `PassAndPlayReferee`, and the result is saved before it is
 * announced on the bus. The ID of the open game links the calls: `joinGame` sets it, turns are
 * applied to the game it names, and it is empty while no game is open. Finished games are deleted,
 * not kept in the list.
 */
#include "app/services/PassAndPlayConnectionService.h"

#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/PassAndPlayReferee.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scheduler.h"

#include <utility>

namespace tessaro {

namespace {

// Holds the random source by reference, so the returned function must not outlive it.
Chance chanceFrom(platform::Random& random) {
    return [&random] { return random.real(); };
}

bool isOver(const PassAndPlayGameVO& record) {
    return record.gameVO->gameState == TessaroGameConstants::GAMESTATE_OVER;
}

// Takes the deal by value to move its cards out. The record has no game ID or opponent's name yet;
// `createGame` adds them before it saves.
std::shared_ptr<PassAndPlayGameVO> newRecord(OpeningDeal deal) {
    auto record = std::make_shared<PassAndPlayGameVO>();
    record->deck = std::move(deal.deck);
    record->gameVO = std::make_shared<GameVO>(GameVO{
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::PASS_AND_PLAY_GAME),
        .timeRemainingThisTurn = 0,
        .cardsOnBoard = std::move(deal.cardsOnBoard),
        .cardsLeftInBag = deal.cardsLeftInBag,
        .isMyTurn = deal.firstPlayerStarts,
        .playersRack = std::move(deal.firstRack),
        .playerNumberOfPassesUntilAutoResign = PassAndPlayGameVO::NUMBER_OF_CONSECUTIVE_PASSES_TO_END_GAME,
        .opponentRack = std::move(deal.secondRack),
    });
    return record;
}

}  // namespace

PassAndPlayConnectionService::PassAndPlayConnectionService(platform::EventDispatcher& bus,
                                                           IPassAndPlayGamesService& passAndPlayGames,
                                                           platform::Scheduler& scheduler, platform::Random& random)
    : _bus(bus), _passAndPlayGames(passAndPlayGames), _scheduler(scheduler), _random(random) {}

void PassAndPlayConnectionService::createGame(std::string_view gameMode, int /*stake*/, std::string_view friendID,
                                              std::string_view myName) {
    // A request for an online game lands here when the link was lost just before it.
    if (gameMode != TessaroGameConstants::PASS_AND_PLAY_GAME) {
        reportFailure();
        return;
    }
    const auto record = newRecord(dealOpening(chanceFrom(_random)));
    GameVO& game = *record->gameVO;
    // The ID must be set before saving, since games are stored and replaced by it, and the game
    // must be saved before `joinGame` looks it up.
    game.gameID = freeGameID();
    game.opponentName = friendID;
    if (!myName.empty()) {
        game.playerName = myName;
    }
    _passAndPlayGames.saveGame(record);
    joinGame(game.gameID);
}

void PassAndPlayConnectionService::joinGame(std::string_view gameID) {
    const auto record = _passAndPlayGames.findGame(gameID);
    // An unknown ID leaves the game that was open as the current one.
    if (!record) {
        reportFailure();
        return;
    }
    _currentGameID = gameID;
    _bus.dispatchEvent(GameUpdateEvent(GameUpdateEvent::JOIN_GAME, record->gameVO, record->lastMove));
}

void PassAndPlayConnectionService::leaveGame(std::string_view /*gameID*/) {
    // Goes by the open game, whatever ID is passed. A game still in play stays stored and can be
    // joined again.
    if (const auto record = _passAndPlayGames.findGame(_currentGameID); record && isOver(*record)) {
        _passAndPlayGames.deleteGame(_currentGameID);
    }
    _currentGameID.clear();
}

void PassAndPlayConnectionService::requestFullGameList() {
    _bus.dispatchEvent(GameListEvent(GameListEvent::RECEIVED_GAME_LIST,
                                     std::make_shared<GameList>(_passAndPlayGames.gamesListAsGameVOs())));
}

void PassAndPlayConnectionService::processTurnFromUser(const MoveVO& move) {
    using enum PassAndPlayReferee::Outcome;

    // This shared pointer keeps the record alive to the end of the method, even if a listener
    // deletes the game from the store meanwhile.
    const auto record = _passAndPlayGames.findGame(_currentGameID);
    const auto outcome =
        record && !isOver(*record) ? PassAndPlayReferee(*record, chanceFrom(_random)).apply(move) : Refused;
    // No open game, a finished game and a move that the rules forbid all end here. An ignored move
    // gets no answer at all.
    if (outcome == Refused) {
        reportFailure();
    }
    if (outcome != Applied) {
        return;
    }
    _passAndPlayGames.saveGame(record);
    _bus.dispatchEvent(GameUpdateEvent(GameUpdateEvent::TURN_TAKEN, record->gameVO, record->lastMove));

    // By now a listener may have opened another game, which must stay the current one.
    if (isOver(*record)) {
        // A listener that left the finished game has already had it deleted; deleting it again
        // finds nothing and does no harm.
        _passAndPlayGames.deleteGame(record->gameVO->gameID);
        if (_currentGameID == record->gameVO->gameID) {
            _currentGameID.clear();
        }
    }
}

void PassAndPlayConnectionService::dismissGame(const GameVO& game) {
    _passAndPlayGames.deleteGame(game.gameID);
    _currentGameID.clear();
}

std::string PassAndPlayConnectionService::freeGameID() const {
    // Starts at the clock's tick count and goes up until an ID is free: if 1000 and 1001 are
    // taken, the game gets 1002.
    for (auto number = _scheduler.wallTime().time_since_epoch().count();; ++number) {
        auto gameID = std::string(TessaroGameConstants::PASS_AND_PLAY_ID_PREFIX) + std::to_string(number);
        if (!_passAndPlayGames.findGame(gameID)) {
            return gameID;
        }
    }
}

void PassAndPlayConnectionService::reportFailure() {
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::FAILED));
}

}  // namespace tessaro
