/*
 * Stores each leaderboard with a timer that wipes it, and wipes everything when the user details
 * are cleared.
 */
#include "app/models/UserStatsModel.h"

namespace tessaro {

UserStatsModel::UserStatsModel(platform::Scheduler& scheduler, IUserDetailsService& userDetails)
    : _scheduler(scheduler) {
    userDetails.addEventListener(IUserDetailsService::CLEARED, this, &UserStatsModel::clear);
}

void UserStatsModel::setAllTimeScores(Scores scores) {
    cache(_allTime, std::move(scores), TIMEOUT_ALL_TIME_STAT_REFRESH);
}

void UserStatsModel::setTodaysScores(Scores scores) {
    cache(_today, std::move(scores), TIMEOUT_TODAYS_STAT_REFRESH);
}

void UserStatsModel::cache(Leaderboard& leaderboard, Scores scores, platform::Milliseconds lifetime) {
    // The own row is left alone here, as it has its own setter.
    leaderboard.scores = std::move(scores);
    // The old timer would wipe the new board early: today's scores set at 0 s and again at 40 s
    // must last until 100 s, not 60 s.
    leaderboard.expiry.cancel();
    leaderboard.expiry = _scheduler.after(lifetime, this, [&leaderboard] { leaderboard.clear(); });
}

void UserStatsModel::clear() {
    _userStats.reset();
    _allTime.clear();
    _today.clear();
}

void UserStatsModel::Leaderboard::clear() {
    scores.reset();
    ownRow.reset();
    // Stops the countdown when the board goes before its time.
    expiry.cancel();
}

}  // namespace tessaro
