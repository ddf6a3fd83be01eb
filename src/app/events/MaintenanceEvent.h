#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// The outcome of one fetch of the configuration document. The configuration service sends it to its own listeners,
/// never on the bus.
class MaintenanceEvent final : public platform::Event {
public:
    using Type = platform::EventType<MaintenanceEvent>;

    static constexpr Type SERVER_IS_OK{"serverIsOk"};
    /// `serverStatusMessage` is the text to show.
    static constexpr Type DOWN_FOR_MAINTENANCE{"downForMaintenance"};
    /// The request failed.
    static constexpr Type NO_INTERNET{"noInternet"};
    /// The answer holds no status that the app knows.
    static constexpr Type GENERIC_ERROR{"genericError"};

    explicit MaintenanceEvent(Type type, std::string serverStatusMessage = {})
        : Event(type), serverStatusMessage(std::move(serverStatusMessage)) {}

    std::string serverStatusMessage;
};

}  // namespace tessaro
