/*
 * Runs a chain of asynchronous steps: sign-in, loading of user and friends, friends check, server
 * login. Steps already satisfied are skipped, and each failure seen here ends in fail. Both
 * endings pass through finish, which restores the resume handling and releases the command.
 */
#include "app/commands/LoginToFacebookCommand.h"

#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "platform/events/OwnedCallback.h"
#include "platform/runtime/Text.h"

namespace tessaro {

void LoginToFacebookCommand::execute(const FacebookLoginEvent& /*event*/) {
    _mappings.unmapResumeHandling();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    // The callbacks below use this command after execute has returned; finish holds the matching
    // release.
    detain();
    if (!_facebook.userIsLoggedIn()) {
        _facebook.login(platform::ownedBy(this, [this](bool isSignedIn) { onSignedIn(isSignedIn); }));
    } else if (!_facebook.facebookUser() && !_facebook.isDesktopService()) {
        loadData();
    } else {
        // A desktop service needs no loading, as checkFriends gives it made-up data.
        checkFriends();
    }
}

void LoginToFacebookCommand::onSignedIn(bool isSignedIn) {
    // The player is back in the app, so this need not wait for finish. As finish maps again, a
    // repeated mapping has to be harmless.
    _mappings.mapResumeHandling();
    if (isSignedIn) {
        // The sign-in has taken the player out of the app, and the friends check is still to come.
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
        checkFriends();
    } else {
        fail();
    }
}

void LoginToFacebookCommand::loadData() {
    _facebook.loadFacebookData(platform::ownedBy(this, [this](bool isLoaded) { isLoaded ? checkFriends() : fail(); }));
}

void LoginToFacebookCommand::checkFriends() {
    if (_facebook.isDesktopService()) {
        _facebook.makeFakeData({});
    }
    const auto user = _facebook.facebookUser();
    if (!user) {
        fail();
    } else if (!_facebook.facebookFriendsList()) {
        loadData();
    } else {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
        // The user is copied into the callback, so the login does not depend on what the Facebook
        // service holds by then.
        _friendsCheck.run(this, [this, user = *user] { logInToServer(user); });
    }
}

void LoginToFacebookCommand::logInToServer(const FacebookUserVO& user) {
    // First name "Anna" and last name "Berg" give "Anna B".
    const std::string displayName = user.firstName + ' ' + platform::firstCharacters(user.lastName, 1);
    dispatch(LoginEvent(LoginEvent::ATTEMPT_FACEBOOK_LOGIN, displayName, user.id, user.email.value_or(""), user.id));
    finish();
}

void LoginToFacebookCommand::fail() {
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    finish();
}

void LoginToFacebookCommand::finish() {
    _mappings.mapResumeHandling();
    release();
}

}  // namespace tessaro
