#pragma once

#include "server/games/Game.h"

/// What a game does to its players' coins and statistics.
namespace tessaro::server {

/// Counts a move that `player` has made.
void recordMove(Account& player, const MoveVO& move);

/// Pays and counts the result of a game that has just ended.
void recordResult(Account& player, const Game& game, Day today);

}  // namespace tessaro::server
