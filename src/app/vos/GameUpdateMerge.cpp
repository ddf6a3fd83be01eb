/*
 * Copies the fields of a turn update into a game's record by two rules. The first overwrites a
 * fixed set, chosen by whether the update carries a move. The second overwrites four fields
 * unconditionally and takes the others only when their value differs from the one that stands for
 * "not reported".
 */
#include "app/vos/GameUpdateMerge.h"

namespace tessaro {

void GameUpdateMerge::intoCurrentGame(GameVO& game, const GameVO& update, bool carriesMove) {
    game.cardsLeftInBag = update.cardsLeftInBag;
    game.isMyTurn = update.isMyTurn;
    game.playersRack = update.playersRack;
    game.timeRemainingThisTurn = update.timeRemainingThisTurn;
    game.playerNumberOfPassesUntilAutoResign = update.playerNumberOfPassesUntilAutoResign;
    // Without a move the scores stay untouched here: a game at 120 to 95 keeps them even if the
    // update holds zeros.
    if (carriesMove) {
        game.playersScore = update.playersScore;
        game.opponentScore = update.opponentScore;
        game.opponentRack = update.opponentRack;
    } else {
        game.opponentName = update.opponentName;
        game.opponentRank = update.opponentRank;
    }
}

void GameUpdateMerge::intoGameStatus(GameVO& status, const GameVO& update) {
    status.gameState = update.gameState;
    status.timeRemainingThisTurn = update.timeRemainingThisTurn;
    status.isMyTurn = update.isMyTurn;
    // The end of a game is seen when the update says so, whatever the current game kept.
    status.hasSeenEndOfGame = update.hasSeenEndOfGame;
    // Not reported is -1 here, so that 0, an empty bag, is still written.
    if (update.cardsLeftInBag != -1) {
        status.cardsLeftInBag = update.cardsLeftInBag;
    }
    if (!update.cardsOnBoard.empty()) {
        status.cardsOnBoard = update.cardsOnBoard;
    }
    // Here 0 means not reported: a record at 35 stays at 35.
    if (update.playersScore != 0) {
        status.playersScore = update.playersScore;
    }
    if (update.opponentScore != 0) {
        status.opponentScore = update.opponentScore;
    }
    if (update.playersRack) {
        status.playersRack = update.playersRack;
    }
    if (update.opponentRack) {
        status.opponentRack = update.opponentRack;
    }
    if (!update.opponentRank.empty()) {
        status.opponentRank = update.opponentRank;
    }
}

}  // namespace tessaro
