#pragma once

#include "platform/events/Event.h"
#include "platform/runtime/StoredValue.h"

#include <string>
#include <utility>

namespace platform {

/// A notice from one of the device's push facilities.
class PushEvent final : public Event {
public:
    /// The player has allowed notifications, and `token` names the device.
    static constexpr EventType<PushEvent> TOKEN{"pushToken"};
    static constexpr EventType<PushEvent> PERMISSION_REFUSED{"pushPermissionRefused"};
    /// A notification has arrived, or has opened the app. `data` is what it carries.
    static constexpr EventType<PushEvent> NOTIFICATION{"pushNotification"};

    explicit PushEvent(EventType<PushEvent> type, std::string token = {}, StoredValue data = {})
        : Event(type), token(std::move(token)), data(std::move(data)) {}

    std::string token;
    StoredValue data;
};

}  // namespace platform
