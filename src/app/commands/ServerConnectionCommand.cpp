/*
 * Opens the connection and deals with its outcome. Once connected, it logs in with stored details
 * or shows the login page. If the connection fails or is lost, it switches to the local game
 * service and says so in a panel, except that a failure without stored details only brings up the
 * panel.
 */
#include "app/commands/ServerConnectionCommand.h"

#include "app/commands/LogOutAndClearLocalDataCommand.h"
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/DisconnectionPanelEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"

#include <utility>

namespace tessaro {

namespace {

/// Lets every other listener hear of the failure before the page changes.
constexpr platform::Milliseconds OFFLINE_SWITCH_DELAY{1};

}  // namespace

void ServerConnectionCommand::execute(const platform::Event& event) {
    if (event.type() == ConnectionServiceEvent::CONNECTION_ESTABLISHED) {
        onEstablished();
    } else if (event.type() == ConnectionServiceEvent::CONNECTION_HAS_FAILED) {
        onFailed();
    } else if (event.type() == ConnectionServiceEvent::SERVER_KILL_CONNECT) {
        // Unlike a failed connection, a lost one leads to offline mode without checking for stored
        // details.
        startOfflineModeSoon(TessaroCopyConstants::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY);
    } else if (!_service.isConnected()) {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
        _service.connect();
    }
}

void ServerConnectionCommand::onEstablished() {
    _connectionState.saveConnectionState(true);
    // A password without an account to go with it would start a login that the server never answers.
    if (_userDetails.hasHardDetails() && _userDetails.facebookID().empty() &&
        _userDetails.userID().value_or("").empty()) {
        _userDetails.reset();
    }

    if (_userDetails.hasDetails()) {
        // Mapped before the login is dispatched, so that a refusal cannot arrive unheard. Once
        // limits it to a single run, as it concerns this automatic attempt.
        commandMap().mapEvent<LogOutAndClearLocalDataCommand>(LoginEvent::ATTEMPT_FAILED,
                                                              platform::CommandMap::Runs::Once);
        dispatch(automaticLogin());
    } else {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE, 1));
        dispatch(RouteEvent(RouteEvent::START_ROUTE, PageEvent::LOGIN_ROUTE));
    }
    // From here on the app disconnects in the background and connects again on return.
    _mappings.mapResumeHandling();
}

LoginEvent ServerConnectionCommand::automaticLogin() const {
    const std::string facebookID = _userDetails.facebookID();
    // A Facebook ID takes precedence over a stored password.
    if (facebookID.empty()) {
        return LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", _userDetails.password().value_or(""), "",
                          _userDetails.userID().value_or(""));
    }
    // The Facebook ID goes in twice, in the places where the email login has password and user ID.
    return LoginEvent(LoginEvent::ATTEMPT_FACEBOOK_LOGIN, _userDetails.username().value_or(""), facebookID,
                      _userDetails.emailAddress().value_or(""), facebookID);
}

void ServerConnectionCommand::onFailed() {
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    if (_userDetails.hasDetails()) {
        startOfflineModeSoon(TessaroCopyConstants::CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY);
    } else {
        dispatch(DisconnectionPanelEvent(DisconnectionPanelEvent::SHOW_PANEL, true,
                                         TessaroCopyConstants::CONNECTION_FAILURE_CAN_NOT_CONNECT));
    }
}

void ServerConnectionCommand::startOfflineModeSoon(std::string message) {
    // Keeps the command alive for the timer callback; startOfflineMode releases it. The callback
    // owns the message, because the parameter is gone by the time it runs.
    detain();
    _scheduler.after(OFFLINE_SWITCH_DELAY, this, [this, message = std::move(message)] { startOfflineMode(message); });
}

void ServerConnectionCommand::startOfflineMode(const std::string& message) {
    // Binding and saved state come before the route, so that whatever the main page asks for meets
    // the local service and a state of not connected.
    _mappings.bindPassAndPlayService();
    _connectionState.saveConnectionState(false);
    dispatch(RouteEvent(RouteEvent::START_ROUTE, PageEvent::MAIN_ROUTE));

    DisconnectionPanelEvent notice(DisconnectionPanelEvent::SHOW_PANEL, true, message);
    // The player is already in local play, so dismissing the notice should not start a new
    // connection.
    notice.reconnectOnDismiss = false;
    notice.disableBackground = 1;
    dispatch(notice);
    release();
}

}  // namespace tessaro
