/*
 * Sends the new password, stores it locally only if sending succeeded, and reports the outcome in
 * a response event either way.
 */
#include "app/commands/ChangePasswordCommand.h"

namespace tessaro {

void ChangePasswordCommand::execute(const ChangePasswordEvent& event) {
    const bool isSent = _service.changePassword(event.password);
    if (isSent) {
        _userDetails.setPassword(event.password);
    }
    dispatch(ChangePasswordEvent(ChangePasswordEvent::CHANGE_PASSWORD_RESPONSE, event.password, isSent));
}

}  // namespace tessaro
