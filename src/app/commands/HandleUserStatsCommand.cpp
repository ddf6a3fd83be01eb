/*
 * Uses the model as a cache for statistics and all-time scores, while today's scores are requested
 * from the service every time. Received leaderboards are stored first and then announced through
 * PROCESSED events. Statistics are also copied to the user details, which stand in for the service
 * when there is no link.
 */
#include "app/commands/HandleUserStatsCommand.h"

namespace tessaro {

void HandleUserStatsCommand::execute(const UserStatsDataEvent& event) {
    if (event.type() == UserStatsDataEvent::REQUEST_STATS) {
        serveStats();
    } else if (event.type() == UserStatsDataEvent::UPDATE_STATS) {
        keepStats(event);
    } else if (event.type() == UserStatsDataEvent::REQUEST_ALL_TIME_SCORES) {
        serveAllTimeScores();
    } else if (event.type() == UserStatsDataEvent::REQUEST_TODAYS_SCORES) {
        _service.requestTodaysScores();
    } else if (event.type() == UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES) {
        _model.setAllTimeScores(event.leaderboardVector);
        _model.setUserAllTimeScoreRank(event.userScoreVO);
        announceAllTimeScores();
    } else if (event.type() == UserStatsDataEvent::RECEIVE_TODAYS_SCORES) {
        _model.setTodaysScores(event.leaderboardVector);
        _model.setUserTodayScoreRank(event.userScoreVO);
        dispatch(UserStatsDataEvent(UserStatsDataEvent::PROCESSED_TODAYS_SCORES, {}, event.leaderboardVector,
                                    event.userScoreVO));
    }
}

void HandleUserStatsCommand::serveStats() {
    // Offline, an empty model is filled from the stored details. The next test is a separate if,
    // so that a record just loaded is sent out in the same call. When connected with an empty
    // model, the service is asked and nothing is dispatched here.
    if (!_model.hasUserStats() && !_connectionState.isConnected()) {
        _model.setUserStats(_userDetails.userStatsVO());
    }
    if (_model.hasUserStats()) {
        dispatch(UserStatsDataEvent(UserStatsDataEvent::RECEIVE_STATS, _model.userStats()));
    } else if (_connectionState.isConnected()) {
        _service.updateUserStats();
    }
}

void HandleUserStatsCommand::keepStats(const UserStatsDataEvent& update) {
    // A gateway without a link answers with an empty record, which must replace nothing, not on the screen either.
    if (!update.statsVO || *update.statsVO == UserStatsVO{}) {
        update.stopImmediatePropagation();
        return;
    }
    _model.setUserStats(update.statsVO);
    // The stored copy is what serveStats falls back on offline.
    _userDetails.setUserStatsVO(*update.statsVO);
}

void HandleUserStatsCommand::serveAllTimeScores() {
    // Scores already held are served without a new request, so they are as old as the last
    // RECEIVE_ALL_TIME_SCORES.
    if (_model.hasAllTimeScores()) {
        announceAllTimeScores();
    } else {
        _service.requestAllTimeScores();
    }
}

// Reads from the model, so list and rank must both be set before the call.
void HandleUserStatsCommand::announceAllTimeScores() {
    dispatch(UserStatsDataEvent(UserStatsDataEvent::PROCESSED_ALL_TIME_SCORES, {}, _model.allTimeScores(),
                                _model.userAllTimeScoreRank()));
}

}  // namespace tessaro
