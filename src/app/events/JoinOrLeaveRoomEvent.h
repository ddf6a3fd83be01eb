#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Entering and leaving a game.
class JoinOrLeaveRoomEvent final : public platform::Event {
public:
    using Type = platform::EventType<JoinOrLeaveRoomEvent>;

    /// Asks for the right game service to be bound, after which `JOIN_ROOM` follows.
    static constexpr Type PRE_JOIN_ROOM{"pre_jolre_joinRoom"};
    static constexpr Type JOIN_ROOM{"jolre_joinRoom"};
    static constexpr Type LEAVE_ROOM{"jolre_leaveRoom"};
    static constexpr Type LEAVE_PASS_AND_PLAY_ROOM{"leavePassAndPlayRoom"};

    explicit JoinOrLeaveRoomEvent(Type type, std::string_view roomID = {}, std::string_view message = {})
        : Event(type), roomID(roomID), message(message) {}

    /// A game id.
    std::string roomID;
    std::string message;
};

}  // namespace tessaro
