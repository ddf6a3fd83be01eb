/*
 * Holds both services by reference, so they must outlive the command. The event type picks the
 * action, and the user details are consulted only for an email invitation, to compare addresses.
 */
#pragma once

#include "app/events/CreateGameEvent.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Creates a game, or invites an opponent to one.
class HandleCreateGameCommand final : public platform::Command<CreateGameEvent> {
public:
    HandleCreateGameCommand(IServerConnectionService& service, IUserDetailsService& userDetails)
        : _service(service), _userDetails(userDetails) {}

    void execute(const CreateGameEvent& event) override;

private:
    void inviteByEmail(const CreateGameEvent& invitation);

    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
