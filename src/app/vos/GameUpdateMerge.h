#pragma once

#include "tessaro/vo/gamevo/GameVO.h"

namespace tessaro {

/// How a turn update from the game service is written into the open game's record, which the current game and the
/// game page share. It is written twice, by two rules: first the current game takes what it keeps of every update,
/// then the page takes what it shows. A field that the first leaves alone may still arrive through the second, as the
/// state always does and the scores of an update without a move do when they are not 0.
class GameUpdateMerge {
public:
    /// What the current game keeps: the bag count, the turn, the player's rack, the time and the passes left, always;
    /// with a move both scores and the opponent's rack, without one the opponent's name and rank. The board's cards
    /// are left to the caller, which lays them on its grid.
    static void intoCurrentGame(GameVO& game, const GameVO& update, bool carriesMove);

    /// What the game page shows: the state, the time, the turn and whether the end has been seen, always; the other
    /// fields that it draws when the update reports them. The opponent's name stays as it was.
    static void intoGameStatus(GameVO& status, const GameVO& update);
};

}  // namespace tessaro
