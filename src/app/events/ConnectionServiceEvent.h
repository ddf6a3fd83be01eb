/*
 * Carries nothing but its type, so a listener learns what happened to the connection from the
 * constant alone.
 */
#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// Requests for, and reports of, the connection to the game server.
class ConnectionServiceEvent final : public platform::Event {
public:
    using Type = platform::EventType<ConnectionServiceEvent>;

    static constexpr Type CONNECT{"connect"};
    static constexpr Type RECONNECT{"reconnect"};
    static constexpr Type CONNECTION_ESTABLISHED{"connectionEstablished"};
    // The string is "connectionFailed", without the "Has" of the constant's name, so compare with
    // the constant and not with a retyped string.
    static constexpr Type CONNECTION_HAS_FAILED{"connectionFailed"};
    static constexpr Type SERVER_KILL_CONNECT{"serverKillConnect"};
    static constexpr Type CLIENT_KILL_CONNECT{"clientKillConnect"};

    explicit ConnectionServiceEvent(Type type) : Event(type) {}
};

}  // namespace tessaro
