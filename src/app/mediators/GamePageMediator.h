#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/game/GamePage.h"

namespace tessaro {

class ChatUpdateEvent;
class FacebookPostEvent;
class GameUpdateEvent;

/// Wires the game page to the bus: it passes the page's moves, chat and loading notices on, hands it turn updates and
/// chat lines, leaves the game's room on Back, and reports how a shared post went.
class GamePageMediator final : public PageMediator<GamePage> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void turnTaken(const GameUpdateEvent& event);
    void turnFailed();
    void chatUpdated(const ChatUpdateEvent& event);
    void leaveThenBack(const platform::Event& event);
    void postToFacebook(const FacebookPostEvent& event);
    void postCompleted();
    void postFailed();
    void stopHearingPostResults();
};

}  // namespace tessaro
