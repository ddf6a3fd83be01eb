#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// What the device's push service has delivered.
class TessaroPushNotificationEvent final : public platform::Event {
public:
    using Type = platform::EventType<TessaroPushNotificationEvent>;

    /// `data` is the id of the game that the notification is about.
    static constexpr Type NOTIFICATION_RECEIEVED{"notificationReceieved"};
    /// `data` is the device token.
    static constexpr Type TOKEN_REVEIVED{"tokenReveived"};

    TessaroPushNotificationEvent(Type type, std::string data, std::string platform = "ios")
        : Event(type), data(std::move(data)), platform(std::move(platform)) {}

    std::string data;
    std::string platform;
};

}  // namespace tessaro
