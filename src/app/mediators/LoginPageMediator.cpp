/*
 * Connects the login page with the bus in both directions: requests go out, and answers become
 * calls on the view. An email login takes a longer path, since handleEmailLogin first sets up
 * handleWrongPassword for a refusal and then sends the request. The refusal handler takes itself
 * off again, so the next attempt sets it up anew.
 */
#include "app/mediators/LoginPageMediator.h"

#include "app/events/AccountCreationEvent.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"

namespace tessaro {
namespace {

/// Ahead of the application's own handling of a refused login.
constexpr int WRONG_PASSWORD_PRIORITY = 1;

}  // namespace

void LoginPageMediator::onRegister() {
    BasePageMediator::onRegister();
    relay(FacebookLoginEvent::LOGIN_TO_FACEBOOK, LoginEvent::ATTEMPT_EMAIL_CHECK,
          AccountCreationEvent::CREATE_ACCOUNT_EMAIL);
    addViewListener(LoginEvent::ATTEMPT_EMAIL_LOGIN, &LoginPageMediator::handleEmailLogin);

    addContextListener(LoginEvent::RESPONSE_EMAIL_CHECKED, [this] { view().handleRequestForPasswordConfirmation(); });
    addContextListener(AccountCreationEvent::GOTO_ACCOUNT_CREATION, [this] { view().handleGoToCreateAccountScreen(); });
    addContextListener(AccountCreationEvent::ACCOUNT_CREATION_FAILED, [this] { view().handleFailedToCreateAccount(); });
}

void LoginPageMediator::handleEmailLogin(const LoginEvent& event) {
    // Added before the request goes out, so that a refusal sent during that dispatch is caught
    // too.
    addContextListener(LoginEvent::ATTEMPT_FAILED, &LoginPageMediator::handleWrongPassword, WRONG_PASSWORD_PRIORITY);
    passOnEvent(event);
}

void LoginPageMediator::handleWrongPassword(const LoginEvent& event) {
    removeContextListener(LoginEvent::ATTEMPT_FAILED, &LoginPageMediator::handleWrongPassword);
    // LoadingPanelMediator removes its dial on this event.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    // Listeners of lower priority do not get to see this refusal.
    event.stopImmediatePropagation();
    view().displayErrorMessageWrongPassword();
}

}  // namespace tessaro
