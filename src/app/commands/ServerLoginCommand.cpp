#include "app/commands/ServerLoginCommand.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/panels/AutoTextPanel.h"
#include "platform/display/Stage.h"

namespace tessaro {

namespace {

constexpr int BEFORE_COMMANDS = 1;

}  // namespace

void ServerLoginCommand::execute(const LoginEvent& event) {
    if (event.type() == LoginEvent::ATTEMPT_EMAIL_CHECK) {
        checkEmail(event.emailAddress);
    } else if (event.type() == LoginEvent::ATTEMPT_EMAIL_LOGIN) {
        _userDetails.setPassword(event.password);
        _service.loginWithEmailAddress(_userDetails.userID().value_or(""), event.password);
    } else if (event.type() == LoginEvent::ATTEMPT_FACEBOOK_LOGIN) {
        logInWithFacebook(event);
    } else if (event.type() == LoginEvent::LOGOUT) {
        logOut();
    } else if (event.type() == LoginEvent::USER_LOGGED_IN_ELSEWHERE) {
        onLoggedInElsewhere();
    }
}

void ServerLoginCommand::checkEmail(const std::string& emailAddress) {
    // What an earlier attempt left behind would send the next automatic login down the wrong path.
    _userDetails.reset();
    _userDetails.setEmailAddress(emailAddress);
    _service.checkEmail(emailAddress);
}

void ServerLoginCommand::logInWithFacebook(const LoginEvent& attempt) {
    detain();
    eventBus().addEventListener(LoginEvent::ATTEMPT_FAILED, this, &ServerLoginCommand::createFacebookAccount,
                                BEFORE_COMMANDS);
    // A wait that outlived its attempt would take the refusal of some later login for its own.
    releaseOn(LoginEvent::ATTEMPT_SUCCESS, LoginEvent::ATTEMPT_EMAIL_CHECK, LoginEvent::ATTEMPT_EMAIL_LOGIN,
              LoginEvent::ATTEMPT_FACEBOOK_LOGIN, LoginEvent::LOGOUT, ConnectionServiceEvent::CONNECTION_HAS_FAILED,
              ConnectionServiceEvent::SERVER_KILL_CONNECT);

    _userDetails.saveDetailsFacebook(attempt.username, attempt.userID, attempt.emailAddress);
    _service.loginWithFacebook(attempt.userID, attempt.username, attempt.emailAddress);
}

void ServerLoginCommand::createFacebookAccount(const LoginEvent& refusal) {
    refusal.stopImmediatePropagation();
    eventBus().removeEventListeners(LoginEvent::ATTEMPT_FAILED, this);
    eventBus().addEventListener(AccountCreationEvent::ACCOUNT_CREATION_FAILED, this,
                                &ServerLoginCommand::onFacebookAccountRefused);
    releaseOn(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);

    _service.createAccountWithFacebook(_userDetails.facebookID(), _userDetails.username().value_or(""),
                                       _userDetails.emailAddress().value_or(""));
}

void ServerLoginCommand::onFacebookAccountRefused() {
    release();
    // The login page shows the refusal itself. After an automatic login nobody else hears it.
    if (_pages.currentPageName() != PageEvent::LOGIN_PAGE) {
        _userDetails.reset();
        startLoginRoute();
    }
}

void ServerLoginCommand::logOut() {
    _facebook.logout();
    _service.logout(_userDetails.userID().value_or(""), _userDetails.password().value_or(""));
    _userDetails.reset();
    startLoginRoute();
}

void ServerLoginCommand::onLoggedInElsewhere() {
    // The pass-and-play service would ignore the login that comes next.
    if (_mappings.isPassAndPlayServiceBound()) {
        _service.leaveGame(_currentGame.coreInformation()->gameID);
        _mappings.bindOnlineService();
    }
    _userDetails.reset();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));

    detain();
    releaseOn(PageEvent::DESTROY_PAGE);
    // Going back would lead to the pages of an account that is no longer logged in.
    eventBus().addEventListener(
        platform::Stage::BACK_KEY, this, [](const platform::Event& key) { key.stopImmediatePropagation(); },
        BEFORE_COMMANDS);
    showLoggedInElsewherePanel();
}

void ServerLoginCommand::showLoggedInElsewherePanel() {
    const auto panel = std::make_shared<AutoTextPanel>(_metrics.scaleFactor(), _metrics.stageFullScreenWidth(),
                                                       _metrics.stageFullScreenHeight(), _uiFactory, _metrics.is3Gs());
    panel->setDisableBackground(true);
    panel->setText(TessaroCopyConstants::USER_ALREADY_LOGGED_IN_MESSAGE);
    panel->addDismissButton(TessaroCopyConstants::BUTTON_TEXT_OKAY)
        ->onClick(this, &ServerLoginCommand::startLoginRoute);

    // Only this one text panel gets a page mediator, so that it goes with the next page change.
    _mediatorMap.mapView<AutoTextPanel, BasePageMediator>();
    _root.addChild(panel);
    _mediatorMap.unmapView<AutoTextPanel>();
}

void ServerLoginCommand::startLoginRoute() {
    dispatch(RouteEvent(RouteEvent::START_ROUTE, PageEvent::LOGIN_ROUTE));
}

}  // namespace tessaro
