/*
 * Turns a player's statistics into two lists of lines, labels on the left and values on the right,
 * and formats the parts that a leaderboard row needs. The lists are later joined into two separate
 * text fields, so a label meets its value only by having the same index. For that reason every
 * line is added to both sides at once, and text from outside is cleared of characters that could
 * start a new line.
 */
#include "app/views/menus/StatsColumns.h"

#include "app/vos/UserStatsVO.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace tessaro {
namespace {

constexpr auto INDENT = "  ";

/// Sums in a width that no count from the server can overflow.
std::string sum(std::int64_t first, std::int64_t second, std::int64_t third = 0) {
    return std::to_string(first + second + third);
}

}  // namespace

// Draws do not count. With nothing won or lost there is no share, and the early return avoids a
// division by zero.
std::string StatsColumns::winPercentage(std::int64_t won, std::int64_t lost) {
    const std::int64_t decided = won + lost;
    if (decided == 0) {
        return "---";
    }
    // In hundredths of a per cent, and written by hand, so that no locale can change the decimal point.
    const auto hundredths = std::llround(10000.0 * static_cast<double>(won) / static_cast<double>(decided));
    // Won 1 and lost 32 give 303 hundredths: the fraction is "3", gets a zero in front, and the
    // result is "3.03%". The sign is written apart, because -50 / 100 is 0 and would lose it.
    const std::string fraction = std::to_string(std::llabs(hundredths % 100));
    return std::string(hundredths < 0 ? "-" : "") + std::to_string(std::llabs(hundredths / 100)) + '.' +
           (fraction.size() == 1 ? "0" : "") + fraction + '%';
}

std::string StatsColumns::boardLine(std::int64_t place, const std::string& name) {
    // A line break or a tab in a name would break the columns.
    return std::to_string(place) + ".\t" + platform::blankControlCharacters(name);
}

StatsColumns StatsColumns::ofStatistics(const UserStatsVO& stats) {
    StatsColumns columns;
    // Fills both sides even when one is empty, which keeps the columns in step.
    const auto line = [&columns](std::string label, std::string value = {}) {
        columns.left.push_back(std::move(label));
        columns.right.push_back(std::move(value));
    };
    // Seven lines for each mode: the heading, four counts, the percentage without a label, and a
    // blank one.
    const auto mode = [&](const char* heading, std::int64_t won, std::int64_t drawn, std::int64_t lost) {
        line(heading);
        line(std::string(INDENT) + "Total Played", sum(won, drawn, lost));
        line(std::string(INDENT) + "Won", std::to_string(won));
        line(std::string(INDENT) + "Drawn", std::to_string(drawn));
        line(std::string(INDENT) + "Lost", std::to_string(lost));
        line({}, winPercentage(won, lost));
        line({});
    };

    line("Rank", platform::blankControlCharacters(stats.rank));
    line(" Experience",
         std::to_string(stats.experience) + " / " + sum(stats.experience, stats.experienceUntilNextRank));
    // Index 0 gives Rank 2 as the next one.
    line(" EXP needed until Rank " + sum(stats.rankIndex, 2), std::to_string(stats.experienceUntilNextRank));
    line({});
    mode("Friendly Games", stats.friendlyGamesWon, stats.friendlyGamesDrawn, stats.friendlyGamesLost);
    mode("Ranked Games", stats.rankedGamesWon, stats.rankedGamesDrawn, stats.rankedGamesLost);
    mode("Adrenaline Games", stats.adrenalineGamesWon, stats.adrenalineGamesDrawn, stats.adrenalineGamesLost);

    line("Total Games", sum(stats.totalGamesWon, stats.totalGamesDrawn, stats.totalGamesLost));
    line(std::string(INDENT) + "Won", std::to_string(stats.totalGamesWon));
    line(std::string(INDENT) + "Drawn", std::to_string(stats.totalGamesDrawn));
    line(std::string(INDENT) + "Lost", std::to_string(stats.totalGamesLost));
    line({}, winPercentage(stats.totalGamesWon, stats.totalGamesLost));
    line({});

    line("Coins", std::to_string(stats.coins));
    line("Coins Won from Games", std::to_string(stats.coinsWonFromGames));
    line("Coins Lost in Games", std::to_string(stats.coinsLostFromGames));
    line({});
    line("Best Score from a Hand", std::to_string(stats.bestPointsEarnedFromATurn));
    line("Best Score from a Game", std::to_string(stats.bestScoreInAGame));
    line({});
    line("Number of Multi-Hand Plays", std::to_string(stats.totalNumberOfTurnsWhereMultipleHandsWerePlayed));
    line("Number of Turns Played", std::to_string(stats.totalNumberOfTurnsTaken));
    line("Number of Cards Played", std::to_string(stats.totalNumberOfTilesPlayed));
    return columns;
}

}  // namespace tessaro
