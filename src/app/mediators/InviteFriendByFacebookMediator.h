#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/InviteByFacebookPage.h"

namespace tessaro {

class CreateGameEvent;
class FacebookFriendListEvent;
class FacebookPostEvent;

/// Asks for the player's friends, passes a choice of one on to the bus, and tells the page how it went.
class InviteFriendByFacebookMediator final : public PageMediator<InviteByFacebookPage> {
public:
    void onRegister() override;

private:
    void requestPost(const FacebookPostEvent& event);
    void requestGame(const CreateGameEvent& event);
    void friendsArrived(const FacebookFriendListEvent& event);

    void postResult();
    void handleCantAffordGame();
    void notTessaroEmailAdd();
    void stopHearingCreateAnswers();
};

}  // namespace tessaro
