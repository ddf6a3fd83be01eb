#pragma once

#include "platform/events/Event.h"
#include "syndar/VersionNumber.h"
#include "syndar/connections/ConnectionRefusal.h"
#include "syndar/utils/EventText.h"

#include <optional>
#include <string>
#include <utility>

namespace syndar {

/// A notice from the `Syndar` facade.
class SyndarEvent final : public platform::Event {
public:
    using Type = platform::EventType<SyndarEvent>;

    static constexpr Type READY{"READY"};
    /// An open connection has closed, or an attempt has ended without becoming ready.
    static constexpr Type CLOSE{"CLOSE"};
    /// Carries the server's protocol version. The handshake goes on unless a listener disconnects.
    static constexpr Type PROTOCOL_INCOMPATIBLE{"PROTOCOL_INCOMPATIBLE"};
    /// Carries the refusal.
    static constexpr Type CONNECT_REFUSED{"CONNECT_REFUSED"};

    explicit SyndarEvent(Type type, std::optional<VersionNumber> serverHRXVersion = std::nullopt,
                         std::optional<ConnectionRefusal> connectionRefusal = std::nullopt)
        : Event(type), _serverHRXVersion(serverHRXVersion), _connectionRefusal(std::move(connectionRefusal)) {}

    [[nodiscard]] const std::optional<VersionNumber>& getServerHRXVersion() const { return _serverHRXVersion; }
    [[nodiscard]] const std::optional<ConnectionRefusal>& getConnectionRefusal() const { return _connectionRefusal; }

    [[nodiscard]] std::string toString() const { return describeEvent("SyndarEvent", *this); }

private:
    std::optional<VersionNumber> _serverHRXVersion;
    std::optional<ConnectionRefusal> _connectionRefusal;
};

}  // namespace syndar
