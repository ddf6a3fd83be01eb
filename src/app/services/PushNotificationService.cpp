/*
 * Signs the device up for push notifications and passes what arrives on to the app's event bus as
 * events of its own.
 */
#include "app/services/PushNotificationService.h"

#include "app/events/TessaroPushNotificationEvent.h"

namespace tessaro {

using platform::PushEvent;
using platform::RemoteNotifier;

void PushNotificationService::registerDevice(const Styles& styles) {
    // Where no style is supported, no notifier is made and no events follow.
    if (_notifications.supportedStyles().empty()) {
        return;
    }
    _remoteNot = _notifications.createNotifier();
    // Listeners are added before subscribing, so that an early token is not missed.
    _remoteNot->addEventListener(PushEvent::TOKEN, this, &PushNotificationService::onToken);
    _remoteNot->addEventListener(PushEvent::NOTIFICATION, this, &PushNotificationService::onNotification);
    // The three defaults apply only when no list is given; an empty list is passed on as it is.
    _remoteNot->subscribeFor(
        styles.value_or(std::vector<std::string>{RemoteNotifier::ALERT, RemoteNotifier::BADGE, RemoteNotifier::SOUND}));
}

void PushNotificationService::onToken(const PushEvent& event) {
    _bus.dispatchEvent(TessaroPushNotificationEvent(TessaroPushNotificationEvent::TOKEN_REVEIVED, event.token));
}

void PushNotificationService::onNotification(const PushEvent& event) {
    // A notification without a game ID is still announced, with an empty one.
    _bus.dispatchEvent(TessaroPushNotificationEvent(TessaroPushNotificationEvent::NOTIFICATION_RECEIEVED,
                                                    event.data["gameID"].asText().value_or("")));
}

}  // namespace tessaro
