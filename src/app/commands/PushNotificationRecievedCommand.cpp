/*
 * Forwards a received token and its platform to the game service; other event types are ignored.
 */
#include "app/commands/PushNotificationRecievedCommand.h"

namespace tessaro {

void PushNotificationRecievedCommand::execute(const TessaroPushNotificationEvent& event) {
    if (event.type() == TessaroPushNotificationEvent::TOKEN_REVEIVED) {
        _service.assignPushNotificationToDevice(event.data, event.platform);
    }
}

}  // namespace tessaro
