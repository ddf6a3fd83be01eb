#pragma once

#include "tessaro/vo/gamevo/GameVO.h"

#include <string>

/// How the home page orders and names the player's games.
namespace tessaro {

/// Pass-and-play games first; then playing, preparing and finished games; the player's turn first; adrenaline, then
/// ranked, then the rest; and last by opponent, an empty name first and then from Z to A. Empty entries go last.
void sortGameList(GameList& games);

/// The opponent's name, cut to 9 characters for a finished game and to 12 for any other, with "..." after a cut. A
/// game without an opponent is "Preparing", and a pass-and-play game "Pass & Play".
[[nodiscard]] std::string gameEntryLabel(const GameVO& game);

}  // namespace tessaro
