#pragma once

#include "app/vos/PassAndPlayGameVO.h"
#include "tessaro/vo/gamevo/GameVO.h"

#include <string>
#include <string_view>
#include <tuple>

namespace support {

/// A game as the player's list reports it.
[[nodiscard]] tessaro::GameVO listedGame(std::string_view id, std::string_view state, std::string_view mode,
                                         bool isMyTurn = false, std::string_view opponent = {});

/// A copy of everything in a pass-and-play record, for comparing.
inline auto contentOf(const tessaro::PassAndPlayGameVO& record) {
    return std::tuple(*record.gameVO, record.deck, record.lastMove, record.playersConsecutivePasses,
                      record.opponentConsecutivePasses, record.cardsDealtToPlayer, record.cardsDealtToPlayerOpponent);
}

}  // namespace support
