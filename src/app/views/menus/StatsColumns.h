#pragma once

#include "app/vos/ScoreVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct UserStatsVO;

/// What the statistics page writes: lines of labels or names on the left, and of values or scores on the right.
struct StatsColumns {
    /// Lines beyond this many of a board are not shown.
    static constexpr std::size_t MAX_SCORE_CAP = 100;
    /// Board rows to a block of text.
    static constexpr std::size_t ROWS_PER_BLOCK = MAX_SCORE_CAP / 5;

    /// The player's statistics, 41 lines in each column.
    [[nodiscard]] static StatsColumns ofStatistics(const UserStatsVO& stats);

    /// "---" when no game was won or lost, else the share won with two decimals: won 2 and lost 1 give "66.67%".
    [[nodiscard]] static std::string winPercentage(std::int64_t won, std::int64_t lost);

    /// The left line of one board row: its place, a full stop, a tab and the name.
    [[nodiscard]] static std::string boardLine(std::int64_t place, const std::string& name);

    std::vector<std::string> left;
    std::vector<std::string> right;
};

}  // namespace tessaro
