#pragma once

#include "app/vos/ScoreVO.h"
#include "app/vos/UserStatsVO.h"

#include <optional>
#include <vector>

namespace tessaro {

/// The logged-in player's statistics, and the two leaderboards for as long as they count as fresh.
class IUserStatsModel {
public:
    using Scores = std::optional<std::vector<ScoreVO>>;

    virtual ~IUserStatsModel() = default;

    [[nodiscard]] virtual const std::optional<UserStatsVO>& userStats() const = 0;
    virtual void setUserStats(std::optional<UserStatsVO> stats) = 0;

    [[nodiscard]] bool hasUserStats() const { return userStats().has_value(); }
    [[nodiscard]] bool hasTodaysScores() const { return todaysScores().has_value(); }
    [[nodiscard]] bool hasAllTimeScores() const { return allTimeScores().has_value(); }

    /// Setting a leaderboard starts its lifetime anew. It expires together with the player's own row.
    virtual void setAllTimeScores(Scores scores) = 0;
    [[nodiscard]] virtual const Scores& allTimeScores() const = 0;
    [[nodiscard]] virtual const std::optional<ScoreVO>& userAllTimeScoreRank() const = 0;
    virtual void setUserAllTimeScoreRank(std::optional<ScoreVO> row) = 0;

    virtual void setTodaysScores(Scores scores) = 0;
    [[nodiscard]] virtual const Scores& todaysScores() const = 0;
    [[nodiscard]] virtual const std::optional<ScoreVO>& userTodayScoreRank() const = 0;
    virtual void setUserTodayScoreRank(std::optional<ScoreVO> row) = 0;
};

}  // namespace tessaro
