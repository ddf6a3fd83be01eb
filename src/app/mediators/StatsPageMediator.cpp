/*
 * Relays the page's score requests and its loading events to the bus, and turns the processed
 * scores into calls on the view. Each board has its own event and handler, so the two can arrive
 * in either order. A failed load or a lost connection ends in the view's loadingFailed.
 */
#include "app/mediators/StatsPageMediator.h"

#include "app/events/ConnectionServiceEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/UserStatsDataEvent.h"

namespace tessaro {

void StatsPageMediator::onRegister() {
    BasePageMediator::onRegister();
    relay(LoadingStatusEvent::START, LoadingStatusEvent::COMPLETE, UserStatsDataEvent::REQUEST_ALL_TIME_SCORES,
          UserStatsDataEvent::REQUEST_TODAYS_SCORES);
    addContextListener(UserStatsDataEvent::PROCESSED_TODAYS_SCORES, &StatsPageMediator::processTodayLeaderboard);
    addContextListener(UserStatsDataEvent::PROCESSED_ALL_TIME_SCORES, &StatsPageMediator::processAllTimeLeaderboard);
    // No board comes once its request has failed or the link is gone.
    const auto loadingFailed = [this] { view().loadingFailed(); };
    // The handler looks at no event data, so a FAILED raised for other work on the bus reaches the
    // page too.
    addContextListener(LoadingStatusEvent::FAILED, loadingFailed);
    addContextListener(ConnectionServiceEvent::SERVER_KILL_CONNECT, loadingFailed);
    addContextListener(ConnectionServiceEvent::CONNECTION_HAS_FAILED, loadingFailed);
}

void StatsPageMediator::processTodayLeaderboard(const UserStatsDataEvent& event) {
    // A missing leaderboard reaches the view as an empty one, while the player's own row is passed
    // as it came.
    view().displayTodaysLeaderboardsCallback(event.leaderboardVector.value_or(std::vector<ScoreVO>{}),
                                             event.userScoreVO);
}

void StatsPageMediator::processAllTimeLeaderboard(const UserStatsDataEvent& event) {
    view().displayAllTimeLeaderboardsCallback(event.leaderboardVector.value_or(std::vector<ScoreVO>{}),
                                              event.userScoreVO);
}

}  // namespace tessaro
