#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/extensions/PushEvent.h"

#include <string_view>

namespace platform {

/// The push facility of Android. It sends `PushEvent`s.
class PushExtension : public EventDispatcher {
public:
    virtual void registerSender(std::string_view senderID) = 0;
    virtual void setIsInForeground(bool isInForeground) = 0;
};

}  // namespace platform
