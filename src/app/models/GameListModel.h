/*
 * Shares one game list that updateGamesList changes in place, so pointers handed out earlier see
 * each merge; setGamesList puts another list in its place.
 */
#pragma once

#include "app/models/IGameListModel.h"

#include <utility>

namespace tessaro {

/// Tells games apart by their id.
class GameListModel final : public IGameListModel {
public:
    [[nodiscard]] const std::shared_ptr<GameList>& gamesList() const override { return _gamesList; }
    void setGamesList(std::shared_ptr<GameList> games) override { _gamesList = std::move(games); }

    std::shared_ptr<GameList> updateGamesList(GameList games, Missing missing) override;

private:
    // Null until a merge or setGamesList fills it.
    std::shared_ptr<GameList> _gamesList;
};

}  // namespace tessaro
