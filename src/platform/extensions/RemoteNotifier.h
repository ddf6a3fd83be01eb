#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/extensions/PushEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One subscription to push messages on iOS. It sends `PushEvent`s.
class RemoteNotifier : public EventDispatcher {
public:
    static constexpr const char* ALERT = "alert";
    static constexpr const char* BADGE = "badge";
    static constexpr const char* SOUND = "sound";

    virtual void subscribeFor(const std::vector<std::string>& styles) = 0;
};

/// The push facility of iOS.
class RemoteNotifications {
public:
    virtual ~RemoteNotifications() = default;

    [[nodiscard]] virtual std::vector<std::string> supportedStyles() const = 0;
    [[nodiscard]] virtual std::shared_ptr<RemoteNotifier> createNotifier() = 0;
};

}  // namespace platform
