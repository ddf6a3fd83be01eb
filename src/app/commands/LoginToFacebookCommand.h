#pragma once

#include "app/commands/FriendsCheck.h"
#include "app/commands/RunTimeMappings.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/services/IFacebookService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Signs the player in to Facebook, has the friends checked, and hands over to the server login. The sign-in takes
/// the app into the background, so the link is kept open meanwhile.
class LoginToFacebookCommand final : public platform::Command<FacebookLoginEvent> {
public:
    LoginToFacebookCommand(IFacebookService& facebook, FriendsCheck& friendsCheck, RunTimeMappings& mappings)
        : _facebook(facebook), _friendsCheck(friendsCheck), _mappings(mappings) {}

    void execute(const FacebookLoginEvent& event) override;

private:
    void onSignedIn(bool isSignedIn);
    void loadData();
    void checkFriends();
    void logInToServer(const FacebookUserVO& user);
    void fail();
    void finish();

    IFacebookService& _facebook;
    FriendsCheck& _friendsCheck;
    RunTimeMappings& _mappings;
};

}  // namespace tessaro
