/*
 * Routes each game event by its type. Turns, cancellations and deletions go out to the service,
 * while a joined game or a reported turn is written into the current game model, from which the
 * game page is built.
 */
#include "app/commands/CurrentGameUpdateCommand.h"

#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/vos/GameUpdateMerge.h"

namespace tessaro {

void CurrentGameUpdateCommand::execute(const GameUpdateEvent& event) {
    // Tested first because a turn needs only moveVO. The branches after the gameVO check
    // dereference it, so an event without one stops there.
    if (event.type() == GameUpdateEvent::TAKE_TURN) {
        takeTurn(event.moveVO);
    } else if (!event.gameVO) {
        return;
    } else if (event.type() == GameUpdateEvent::JOIN_GAME) {
        openGame(event);
    } else if (event.type() == GameUpdateEvent::TURN_TAKEN) {
        mergeTurn(event);
    } else if (event.type() == GameUpdateEvent::CANCEL_GAME) {
        _service.cancelCurrentGame(*event.gameVO);
    } else if (event.type() == GameUpdateEvent::DELETE_GAME) {
        _service.dismissGame(*event.gameVO);
    }
}

void CurrentGameUpdateCommand::takeTurn(const std::optional<MoveVO>& move) {
    if (move) {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
        _service.processTurnFromUser(*move);
    }
}

void CurrentGameUpdateCommand::openGame(const GameUpdateEvent& event) {
    // Clearing comes first so that nothing of the previous game is left, and the page event comes
    // last because ChangePageCommand reads this model.
    _model.clear();
    _model.setCoreInformation(event.gameVO);
    _model.addCardsToBoard(event.gameVO->cardsOnBoard);
    _model.setLastTurn(event.moveVO);
    dispatch(PageEvent(PageEvent::GAME_PAGE));
}

// With game "7" open, an update for "8" is dropped before the model is touched, while "7" or an
// empty ID is merged.
void CurrentGameUpdateCommand::mergeTurn(const GameUpdateEvent& event) {
    const GameVO& update = *event.gameVO;
    GameVO& game = *_model.coreInformation();
    // The server may still be reporting on a game that the player has just left. The game page must not hear it either.
    if (!update.gameID.empty() && update.gameID != game.gameID) {
        event.stopImmediatePropagation();
        return;
    }

    GameUpdateMerge::intoCurrentGame(game, update, event.moveVO.has_value());
    _model.addCardsToBoard(update.cardsOnBoard);
    // Passed on even when empty, so the model also learns of an update without a move.
    _model.setLastTurn(event.moveVO);
}

}  // namespace tessaro
