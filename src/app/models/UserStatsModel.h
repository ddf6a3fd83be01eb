/*
 * Caches the player's statistics and two leaderboards, each board with the player's own row and an
 * expiry timer. The board setters go through cache, which restarts the timer; when it fires, board
 * and row go together. The statistics have no timer and stay until they are set anew or the login
 * details are cleared.
 */
#pragma once

#include "app/models/IUserStatsModel.h"
#include "app/services/IUserDetailsService.h"
#include "platform/events/Owner.h"
#include "platform/runtime/Scheduler.h"

#include <chrono>
#include <utility>

namespace tessaro {

/// Forgets everything along with the login details, so that nothing of one account shows under the next.
class UserStatsModel final : public IUserStatsModel, public platform::Owner {
public:
    // Counted from the last setTodaysScores, not from the last read.
    static constexpr std::chrono::seconds TIMEOUT_TODAYS_STAT_REFRESH{60};
    static constexpr std::chrono::minutes TIMEOUT_ALL_TIME_STAT_REFRESH{5};

    UserStatsModel(platform::Scheduler& scheduler, IUserDetailsService& userDetails);

    [[nodiscard]] const std::optional<UserStatsVO>& userStats() const override { return _userStats; }
    void setUserStats(std::optional<UserStatsVO> stats) override { _userStats = std::move(stats); }

    void setAllTimeScores(Scores scores) override;
    [[nodiscard]] const Scores& allTimeScores() const override { return _allTime.scores; }
    [[nodiscard]] const std::optional<ScoreVO>& userAllTimeScoreRank() const override { return _allTime.ownRow; }
    // Does not touch the timer, so the row lasts only for what is left of its board's lifetime.
    void setUserAllTimeScoreRank(std::optional<ScoreVO> row) override { _allTime.ownRow = std::move(row); }

    void setTodaysScores(Scores scores) override;
    [[nodiscard]] const Scores& todaysScores() const override { return _today.scores; }
    [[nodiscard]] const std::optional<ScoreVO>& userTodayScoreRank() const override { return _today.ownRow; }
    void setUserTodayScoreRank(std::optional<ScoreVO> row) override { _today.ownRow = std::move(row); }

private:
    struct Leaderboard {
        Scores scores;
        std::optional<ScoreVO> ownRow;
        platform::Timer expiry;

        void clear();
    };

    // The timer's callback keeps a reference to the leaderboard, so pass only _allTime or _today,
    // which live as long as the model.
    void cache(Leaderboard& leaderboard, Scores scores, platform::Milliseconds lifetime);
    void clear();

    // Held by reference, so the scheduler must outlive this model.
    platform::Scheduler& _scheduler;
    std::optional<UserStatsVO> _userStats;
    Leaderboard _allTime;
    Leaderboard _today;
};

}  // namespace tessaro
