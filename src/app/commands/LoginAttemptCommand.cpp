/*
 * Handles the outcome of a login, treating every type but ATTEMPT_SUCCESS as a failure. Success
 * stores the name, reports to analytics, opens the main route and starts push notifications.
 */
#include "app/commands/LoginAttemptCommand.h"

#include "app/constants/TessaroMessageEvents.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"

namespace tessaro {

void LoginAttemptCommand::execute(const LoginEvent& event) {
    if (event.type() == LoginEvent::ATTEMPT_SUCCESS) {
        // Must precede reportLogin, which reads the name back from the user details.
        _userDetails.setUsername(event.username);
        reportLogin();
        dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
        dispatch(RouteEvent(RouteEvent::START_ROUTE, PageEvent::MAIN_ROUTE, false));
        _push.init();
    } else {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
        // Keeps refused details from being used for another automatic login.
        _userDetails.reset();
        dispatch(RouteEvent(RouteEvent::START_ROUTE, PageEvent::LOGIN_ROUTE, false));
    }
}

void LoginAttemptCommand::reportLogin() {
    // A missing ID becomes an empty string here, but the text "null" in the logged event.
    _analytics.setUserID(_userDetails.userID().value_or(""));
    // clang-format off
    _analytics.logEvent(TessaroMessageEvents::USER_LOGGED_IN, {
        "userID", _userDetails.userID().value_or("null"),
        "username", _userDetails.username().value_or(""),
        "email", _userDetails.emailAddress().value_or(""),
        "facebookSynced", _userDetails.isFacebookSynced(),
    });
    // clang-format on
}

}  // namespace tessaro
