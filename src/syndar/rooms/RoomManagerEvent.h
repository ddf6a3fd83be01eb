#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class Room;

/// What a `RoomManagerEvent` carries. Each type fills only some of it.
struct RoomManagerEventPayload {
    OptionalText roomIdQualifier{};
    OptionalText simpleRoomID{};
    OptionalText status{};
    std::shared_ptr<Room> room{};
    int numRooms = -1;
};

/// A change of the known rooms, or the result of a request of the room manager.
class RoomManagerEvent final : public platform::Event {
public:
    using Type = platform::EventType<RoomManagerEvent>;

    /// With a room id and a status.
    static constexpr Type CREATE_ROOM_RESULT{"CREATE_ROOM_RESULT"};
    static constexpr Type REMOVE_ROOM_RESULT{"REMOVE_ROOM_RESULT"};
    /// With a qualifier and a status.
    static constexpr Type WATCH_FOR_ROOMS_RESULT{"WATCH_FOR_ROOMS_RESULT"};
    static constexpr Type STOP_WATCHING_FOR_ROOMS_RESULT{"STOP_WATCHING_FOR_ROOMS_RESULT"};
    /// With the room that has become known, or is known no longer.
    static constexpr Type ROOM_ADDED{"ROOM_ADDED"};
    static constexpr Type ROOM_REMOVED{"ROOM_REMOVED"};
    /// With the number of known rooms.
    static constexpr Type ROOM_COUNT{"ROOM_COUNT"};

    explicit RoomManagerEvent(Type type, RoomManagerEventPayload payload = {})
        : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }
    [[nodiscard]] const std::shared_ptr<Room>& getRoom() const { return _payload.room; }
    [[nodiscard]] int getNumRooms() const { return _payload.numRooms; }
    [[nodiscard]] OptionalText getRoomIdQualifier() const;
    [[nodiscard]] OptionalText getSimpleRoomID() const;
    /// The full id.
    [[nodiscard]] OptionalText getRoomID() const;

    [[nodiscard]] std::string toString() const { return describeEvent("RoomManagerEvent", *this); }

private:
    RoomManagerEventPayload _payload;
};

}  // namespace syndar
