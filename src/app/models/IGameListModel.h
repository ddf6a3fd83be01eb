#pragma once

#include "tessaro/vo/gamevo/GameVO.h"

#include <memory>

namespace tessaro {

/// The player's games, online and on this device.
class IGameListModel {
public:
    enum class Missing { Keep, Prune };

    virtual ~IGameListModel() = default;

    /// Null before the first merge; from then on the same list, changed in place.
    [[nodiscard]] virtual const std::shared_ptr<GameList>& gamesList() const = 0;
    virtual void setGamesList(std::shared_ptr<GameList> games) = 0;

    /// A known game is replaced where it stands and a new one goes to the end. `missing` decides about those that
    /// `games` does not mention. Returns the model's list.
    virtual std::shared_ptr<GameList> updateGamesList(GameList games, Missing missing) = 0;
};

}  // namespace tessaro
