/*
 * Books a move, or the result of a finished game, into the account passed in, changing it in
 * place. The stake is not taken here, so a win adds the whole prize to the coins. A loss leaves
 * the coins alone and only counts the stake as lost.
 */
#include "server/games/Settlement.h"

#include "server/games/Referee.h"

#include <algorithm>

namespace tessaro::server {

void recordMove(Account& player, const MoveVO& move) {
    Statistics& figures = player.statistics;
    if (move.moveType != MoveVO::RESIGN) {
        ++figures.turnsTaken;
    }
    if (move.moveType == MoveVO::PLAY) {
        figures.bestPlay = std::max(figures.bestPlay, move.score);
        figures.cardsPlayed += static_cast<int>(orEmpty(move.cardsUsed).size());
        figures.multipleHandPlays += move.handsPlayed.size() > 1 ? 1 : 0;
    }
}

void recordResult(Account& player, const Game& game, Day today) {
    Statistics& figures = player.statistics;
    Tally& tally = figures.tallyOf(game.mode);
    const int stake = stakeOf(game.mode);

    // One who resigned has no total, and none compares below any number.
    const auto total = finalTotalOf(game, player.id);
    const auto opponentsTotal = finalTotalOf(game, game.opponentOf(player.id).account);
    if (total > opponentsTotal) {
        ++tally.won;
        player.coins += prizeOf(game.mode);
        // Only the gain counts: with a stake of 10 and a prize of 18, coins rise by 18 and
        // coinsWon by 8.
        figures.coinsWon += prizeOf(game.mode) - stake;
    } else if (total < opponentsTotal) {
        ++tally.lost;
        figures.coinsLost += stake;
    } else {
        ++tally.drawn;
        player.coins += stake;
    }

    // A total of zero or less, like none at all, leaves the best score and experience untouched.
    if (total && *total > 0) {
        figures.bestScore = std::max(figures.bestScore, *total);
        figures.addExperience(isCompetitive(game.mode) ? *total : 0, today);
    }
}

}  // namespace tessaro::server
