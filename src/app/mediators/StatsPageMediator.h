#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/StatsPage.h"

namespace tessaro {

class UserStatsDataEvent;

/// Passes the statistics page's requests for the leaderboards to the bus, and hands it what comes back.
class StatsPageMediator final : public PageMediator<StatsPage> {
public:
    void onRegister() override;

private:
    void processTodayLeaderboard(const UserStatsDataEvent& event);
    void processAllTimeLeaderboard(const UserStatsDataEvent& event);
};

}  // namespace tessaro
