#pragma once

#include "app/events/ChangePasswordEvent.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Changes the password. The server confirms nothing, so a change counts as done once it is sent.
class ChangePasswordCommand final : public platform::Command<ChangePasswordEvent> {
public:
    ChangePasswordCommand(IServerConnectionService& service, IUserDetailsService& userDetails)
        : _service(service), _userDetails(userDetails) {}

    void execute(const ChangePasswordEvent& event) override;

private:
    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
