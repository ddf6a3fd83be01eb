/*
 * Relays the simple settings choices as they are, and runs a password change as a request with one
 * answer. requestPasswordChange sets up the answer's listener, announces the wait and sends the
 * request; handlePasswordResponse removes the listener, ends the wait and tells the view.
 */
#include "app/mediators/SettingsPageMediator.h"

#include "app/events/BackgroundColourEvent.h"
#include "app/events/ChangePasswordEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/SoundSettingEvent.h"

namespace tessaro {

void SettingsPageMediator::onRegister() {
    relay(LoginEvent::LOGOUT, SoundSettingEvent::CHANGE_SOUND_SETTING, BackgroundColourEvent::CHANGE_COLOUR);
    // Kept out of relay, because requestPasswordChange dispatches the event itself and relaying
    // would send it twice.
    addViewListener(ChangePasswordEvent::CHANGE_PASSWORD, &SettingsPageMediator::requestPasswordChange);
    BasePageMediator::onRegister();
}

void SettingsPageMediator::requestPasswordChange(const ChangePasswordEvent& event) {
    addContextListener(ChangePasswordEvent::CHANGE_PASSWORD_RESPONSE, &SettingsPageMediator::handlePasswordResponse);
    // START precedes the request, so that an answer given at once cannot end the wait before it
    // begins.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    dispatch(event);
}

void SettingsPageMediator::handlePasswordResponse(const ChangePasswordEvent& event) {
    // Only the first answer after a request is about it.
    removeContextListener(ChangePasswordEvent::CHANGE_PASSWORD_RESPONSE, &SettingsPageMediator::handlePasswordResponse);
    dispatch(LoadingStatusEvent(event.success ? LoadingStatusEvent::COMPLETE : LoadingStatusEvent::FAILED));
    view().changePasswordResult(event.success);
}

}  // namespace tessaro
