#pragma once

#include "app/events/LoginEvent.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Keeps the account that the e-mail check found, for the password step.
class StoreCurrentUserIDCommand final : public platform::Command<LoginEvent> {
public:
    explicit StoreCurrentUserIDCommand(IUserDetailsService& userDetails) : _userDetails(userDetails) {}

    void execute(const LoginEvent& event) override { _userDetails.setUserID(event.userID); }

private:
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
