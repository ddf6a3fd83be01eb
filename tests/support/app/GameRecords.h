#pragma once

#include "tessaro/vo/gamevo/GameVO.h"

#include <string>
#include <string_view>

namespace support {

/// A game as the player's list reports it.
[[nodiscard]] tessaro::GameVO listedGame(std::string_view id, std::string_view state, std::string_view mode,
                                         bool isMyTurn = false, std::string_view opponent = {});

}  // namespace support
