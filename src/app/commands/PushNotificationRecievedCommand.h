#pragma once

#include "app/events/TessaroPushNotificationEvent.h"
#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Hands the device's push token to the game server. A notification itself calls for nothing.
class PushNotificationRecievedCommand final : public platform::Command<TessaroPushNotificationEvent> {
public:
    explicit PushNotificationRecievedCommand(IServerConnectionService& service) : _service(service) {}

    void execute(const TessaroPushNotificationEvent& event) override;

private:
    IServerConnectionService& _service;
};

}  // namespace tessaro
