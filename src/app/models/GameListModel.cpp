/*
 * Merges incoming games into the stored list by id.
 */
#include "app/models/GameListModel.h"

#include <algorithm>

namespace tessaro {

std::shared_ptr<GameList> GameListModel::updateGamesList(GameList games, Missing missing) {
    // Also the case after setGamesList was given null.
    if (!_gamesList) {
        _gamesList = std::make_shared<GameList>();
    }
    // With 1, 2, 3 stored and 2, 4 coming in, 2 is replaced in place and 4 waits here; Prune then
    // drops 1 and 3 and ends with 2, 4, while Keep ends with 1, 2, 3, 4.
    GameList added;
    for (const auto& game : games) {
        const auto known = std::ranges::find(*_gamesList, game->gameID, &GameVO::gameID);
        if (known == _gamesList->end()) {
            added.push_back(game);
        } else {
            *known = game;
        }
    }
    if (missing == Missing::Prune) {
        std::erase_if(*_gamesList, [&games](const auto& known) {
            return std::ranges::find(games, known->gameID, &GameVO::gameID) == games.end();
        });
    }
    _gamesList->insert(_gamesList->end(), added.begin(), added.end());
    return _gamesList;
}

}  // namespace tessaro
