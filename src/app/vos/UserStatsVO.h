/*
 * A plain record of one player's rank, coins, experience and results, in which every number starts
 * at 0.
 */
#pragma once

#include <string>

namespace tessaro {

/// One player's statistics and coins.
struct UserStatsVO {
    // Compares all fields, so a change in one counter makes two records unequal.
    friend bool operator==(const UserStatsVO&, const UserStatsVO&) = default;

    /// Both are empty in a record that no account has filled.
    std::string username{};
    std::string rank{};

    // Independent of the text in `rank`: neither is derived from the other here.
    int rankIndex = 0;
    int coins = 0;
    int coinsWonFromGames = 0;
    int coinsLostFromGames = 0;
    int experience = 0;
    int experienceEarnedToday = 0;
    int experienceUntilNextRank = 0;
    // The totals are stored beside the counts for each kind of game, not summed from them, so code
    // that fills one must fill the other.
    int totalGamesWon = 0;
    int totalGamesDrawn = 0;
    int totalGamesLost = 0;
    int friendlyGamesWon = 0;
    int friendlyGamesDrawn = 0;
    int friendlyGamesLost = 0;
    int rankedGamesWon = 0;
    int rankedGamesDrawn = 0;
    int rankedGamesLost = 0;
    int adrenalineGamesWon = 0;
    int adrenalineGamesDrawn = 0;
    int adrenalineGamesLost = 0;
    int bestScoreInAGame = 0;
    int bestPointsEarnedFromATurn = 0;
    int totalNumberOfTilesPlayed = 0;
    int totalNumberOfTurnsTaken = 0;
    int totalNumberOfTurnsWhereMultipleHandsWerePlayed = 0;
};

}  // namespace tessaro
