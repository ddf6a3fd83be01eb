#pragma once

#include "app/views/menus/HeaderPlayerInfoView.h"
#include "platform/injection/Mediator.h"

namespace tessaro {

class UserStatsDataEvent;

/// Asks for the player's statistics, and keeps the player card in step with them.
class PlayerDetailsHeaderMediator final : public platform::Mediator<HeaderPlayerInfoView> {
public:
    void onRegister() override;

private:
    void gotNewStats(const UserStatsDataEvent& event);
};

}  // namespace tessaro
