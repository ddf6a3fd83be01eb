#pragma once

#include "app/events/AccountCreationEvent.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Creates an account for the checked e-mail address, and logs a new account in.
class CreateAccountCommand final : public platform::Command<AccountCreationEvent> {
public:
    CreateAccountCommand(IServerConnectionService& service, IUserDetailsService& userDetails)
        : _service(service), _userDetails(userDetails) {}

    void execute(const AccountCreationEvent& event) override;

private:
    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
