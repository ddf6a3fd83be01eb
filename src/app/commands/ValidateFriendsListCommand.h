#pragma once

#include "app/commands/FriendsCheck.h"
#include "app/events/FacebookFriendListEvent.h"
#include "app/services/IFacebookService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Refreshes the Facebook friends, and finds out which of them have an account.
class ValidateFriendsListCommand final : public platform::Command<FacebookFriendListEvent> {
public:
    ValidateFriendsListCommand(IFacebookService& facebook, FriendsCheck& friendsCheck)
        : _facebook(facebook), _friendsCheck(friendsCheck) {}

    void execute(const FacebookFriendListEvent& event) override;

private:
    IFacebookService& _facebook;
    FriendsCheck& _friendsCheck;
};

}  // namespace tessaro
