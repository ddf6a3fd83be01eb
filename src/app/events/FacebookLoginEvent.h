#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// Asks for the player to be signed in through Facebook.
class FacebookLoginEvent final : public platform::Event {
public:
    using Type = platform::EventType<FacebookLoginEvent>;

    static constexpr Type LOGIN_TO_FACEBOOK{"loginToFacebook"};

    explicit FacebookLoginEvent(Type type) : Event(type) {}
};

}  // namespace tessaro
