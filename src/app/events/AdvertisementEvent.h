#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// Sets the advert environment up, or settles the space for a banner.
class AdvertisementEvent final : public platform::Event {
public:
    using Type = platform::EventType<AdvertisementEvent>;

    static constexpr Type TURN_ADVERTS_ON{"turnAdvertsOn"};
    static constexpr Type TURN_ADVERTS_OFF{"turnAdvertsOff"};
    static constexpr Type INITIALISE_ADVERT_ENVIRONMENT{"initialiseAdvertEnvironment"};

    explicit AdvertisementEvent(Type type) : Event(type) {}
};

}  // namespace tessaro
