#pragma once

#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <memory>
#include <optional>

namespace tessaro {

/// Everything that a server would keep of a game, for one that is played on this device.
struct PassAndPlayGameVO {
    static constexpr int NUMBER_OF_CONSECUTIVE_PASSES_TO_END_GAME = 3;

    /// Shared with the current-game model and the game page while the game is open. A stored game has both racks.
    std::shared_ptr<GameVO> gameVO{};

    /// The front card is dealt next.
    CardList deck{};
    std::optional<MoveVO> lastMove{};
    int playersConsecutivePasses = 0;
    int opponentConsecutivePasses = 0;

    /// Replacement cards dealt after plays, which decide when a player's jokers come.
    int cardsDealtToPlayer = 0;
    int cardsDealtToPlayerOpponent = 0;
};

}  // namespace tessaro
