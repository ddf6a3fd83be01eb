/*
 * Passes a creation request straight to the game service, sends a Facebook invitation on to the
 * friend-finding page, and checks an email invitation before the service gets it.
 */
#include "app/commands/HandleCreateGameCommand.h"

#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"

namespace tessaro {

void HandleCreateGameCommand::execute(const CreateGameEvent& event) {
    if (event.type() == CreateGameEvent::CREATE) {
        _service.createGame(event.gameType, event.stake, event.friendInvitedID, event.myName);
    } else if (event.type() == CreateGameEvent::INVITE_WITH_FACEBOOK) {
        dispatch(PageEvent(PageEvent::FIND_FRIENDS_FACEBOOK_PAGE));
    } else if (event.type() == CreateGameEvent::INVITE_WITH_EMAIL) {
        inviteByEmail(event);
    }
}

void HandleCreateGameCommand::inviteByEmail(const CreateGameEvent& invitation) {
    // Players cannot invite themselves: if the invited address equals their own stored one, FAILED
    // goes out and the service is not called.
    if (_userDetails.emailAddress() == invitation.friendInvitedID) {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    } else {
        _service.inviteViaEmail(invitation.gameType, invitation.friendInvitedID, invitation.stake);
    }
}

}  // namespace tessaro
