#pragma once

#include "app/events/SendTessaroEmailEvent.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Has the game server mail an invitation to someone without an account.
class SendEmailCommand final : public platform::Command<SendTessaroEmailEvent> {
public:
    SendEmailCommand(IServerConnectionService& service, IUserDetailsService& userDetails)
        : _service(service), _userDetails(userDetails) {}

    void execute(const SendTessaroEmailEvent& event) override;

private:
    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
