#include "app/modules/gcm/GCMService.h"

#include "app/events/TessaroPushNotificationEvent.h"
#include "platform/display/Stage.h"

namespace tessaro {

void GCMService::registerDevice(const Styles& /*styles*/) {
    // A refused permission, or a start from a notification, calls for nothing.
    _extension.addEventListener(platform::PushEvent::TOKEN, this, &GCMService::onToken);
    _bus.addEventListener(platform::Stage::ACTIVATE, this, &GCMService::onActivate);
    _bus.addEventListener(platform::Stage::DEACTIVATE, this, &GCMService::onDeactivate);
    _extension.registerSender(_config.senderID());
}

void GCMService::onToken(const platform::PushEvent& event) {
    _bus.dispatchEvent(
        TessaroPushNotificationEvent(TessaroPushNotificationEvent::TOKEN_REVEIVED, event.token, "android"));
}

}  // namespace tessaro
