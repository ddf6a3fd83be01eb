#pragma once

#include "app/models/IConnectionServiceModel.h"
#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/HomePage.h"
#include "platform/runtime/Scheduler.h"

#include <memory>

namespace tessaro {

class CreateGameEvent;
class GameListEvent;
class SendTessaroEmailEvent;

/// Feeds the game list into the home page, passes its requests on, and shows the server's refusals of a game on it.
class HomePageMediator final : public PageMediator<HomePage> {
public:
    /// A list that comes this soon after the page is drawn later, so as not to hold up the page's arrival.
    static constexpr platform::Milliseconds SETTLING_TIME{750};
    static constexpr platform::Milliseconds REDRAW_DELAY{500};

    HomePageMediator(platform::Scheduler& scheduler, IConnectionServiceModel& services)
        : _scheduler(scheduler), _services(services) {}

    void onRegister() override;
    void onRemove() override;

private:
    void gotGamesList(const GameListEvent& event);
    void handleCreateGame(const CreateGameEvent& event);
    void handleJoinGame(const platform::Event& event);
    void handleSendInvite(const SendTessaroEmailEvent& event);
    void listenForRefusals();
    void stopListeningForRefusals();
    void handleCantAffordGame();
    void handleEmailNotLinked();

    platform::Scheduler& _scheduler;
    IConnectionServiceModel& _services;
    platform::Milliseconds _addedToStageAt{};

    /// The list that a delayed redraw is waiting to draw: always the latest.
    std::shared_ptr<GameList> _waitingList;
};

}  // namespace tessaro
