/*
 * Registers for both statistics events and requests the data, so the card is filled by gotNewStats
 * alone.
 */
#include "app/mediators/PlayerDetailsHeaderMediator.h"

#include "app/events/UserStatsDataEvent.h"

namespace tessaro {

void PlayerDetailsHeaderMediator::onRegister() {
    addContextListener(UserStatsDataEvent::RECEIVE_STATS, &PlayerDetailsHeaderMediator::gotNewStats);
    addContextListener(UserStatsDataEvent::UPDATE_STATS, &PlayerDetailsHeaderMediator::gotNewStats);
    // An answer given during this dispatch finds the listeners in place.
    dispatch(UserStatsDataEvent(UserStatsDataEvent::REQUEST_STATS));
}

void PlayerDetailsHeaderMediator::gotNewStats(const UserStatsDataEvent& event) {
    // An event without statistics leaves the card as it is.
    if (event.statsVO) {
        view().update(*event.statsVO);
    }
}

}  // namespace tessaro
