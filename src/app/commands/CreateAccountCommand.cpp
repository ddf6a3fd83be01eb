/*
 * Handles both halves of account creation: the request stores name and password and goes to the
 * server, and the success reply stores the account's details and logs in.
 */
#include "app/commands/CreateAccountCommand.h"

namespace tessaro {

void CreateAccountCommand::execute(const AccountCreationEvent& event) {
    if (event.type() == AccountCreationEvent::CREATE_ACCOUNT_EMAIL) {
        _userDetails.setUsername(event.username);
        _userDetails.setPassword(event.password);
        _service.createAccountWithEmailAddress(_userDetails.emailAddress().value_or(""), event.username,
                                               event.password);
    } else if (event.type() == AccountCreationEvent::ACCOUNT_CREATION_SUCCESS) {
        _userDetails.setUserID(event.userID);
        _userDetails.setUsername(event.username);
        _userDetails.setEmailAddress(event.emailAddress);
        // The password is the one that the request branch stored, not part of what is read from
        // the reply.
        _service.loginWithUserID(event.userID, _userDetails.password().value_or(""));
    }
}

}  // namespace tessaro
