/*
 * Turns game list events into calls on the game service or merges into the model. Reports, whether
 * full or for one game, share merge, which announces the updated list as GAME_LIST_UPDATED.
 */
#include "app/commands/GameListCommand.h"

namespace tessaro {

void GameListCommand::execute(const GameListEvent& event) {
    if (event.type() == GameListEvent::REQUEST_ALL) {
        _service.requestFullGameList();
    } else if (event.type() == GameListEvent::RECEIVED_GAME_LIST) {
        // A full report passes Prune and a single-game update Keep, because games absent from the
        // latter are merely unmentioned.
        merge(event, IGameListModel::Missing::Prune);
    } else if (event.type() == GameListEvent::UPDATE_SINGLE_GAME) {
        merge(event, IGameListModel::Missing::Keep);
    } else if (event.type() == GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES) {
        _service.continueListeningForGameListUpdates();
    } else if (event.type() == GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES) {
        _service.stopListeningForGameListUpdates();
    }
}

void GameListCommand::merge(const GameListEvent& report, IGameListModel::Missing missing) {
    // A report without a list leaves the model alone and announces nothing.
    if (report.gameList) {
        dispatch(GameListEvent(GameListEvent::GAME_LIST_UPDATED, _model.updateGamesList(*report.gameList, missing)));
    }
}

}  // namespace tessaro
