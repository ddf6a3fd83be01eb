#pragma once

#include "app/vos/PassAndPlayGameVO.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tessaro {

using PassAndPlayGameList = std::vector<std::shared_ptr<PassAndPlayGameVO>>;

/// The pass-and-play games kept on this device, in the order in which they were first saved. It hands out its own
/// records: a change to one reaches the device with the next save.
class IPassAndPlayGamesService {
public:
    virtual ~IPassAndPlayGamesService() = default;

    virtual void deleteGame(std::string_view gameID) = 0;

    /// Replaces the record with the same game id, or appends this one.
    virtual void saveGame(std::shared_ptr<PassAndPlayGameVO> game) = 0;

    /// Null if there is no such game.
    [[nodiscard]] virtual std::shared_ptr<PassAndPlayGameVO> findGame(std::string_view gameID) const = 0;
    [[nodiscard]] virtual const PassAndPlayGameList& games() const = 0;
    [[nodiscard]] virtual GameList gamesListAsGameVOs() const = 0;
};

}  // namespace tessaro
