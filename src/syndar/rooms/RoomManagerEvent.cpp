/*
 * Fills in room ids from whatever an event carries, either the room object or the separate parts
 * of the id.
 */
#include "syndar/rooms/RoomManagerEvent.h"

#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomIDParser.h"

namespace syndar {

OptionalText RoomManagerEvent::getRoomIdQualifier() const {
    // An explicit part wins over the room's own.
    return !_payload.roomIdQualifier && getRoom() ? getRoom()->getQualifier() : _payload.roomIdQualifier;
}

OptionalText RoomManagerEvent::getSimpleRoomID() const {
    return !_payload.simpleRoomID && getRoom() ? getRoom()->getSimpleRoomID() : _payload.simpleRoomID;
}

OptionalText RoomManagerEvent::getRoomID() const {
    if (getRoom()) {
        return getRoom()->getRoomID();
    }
    // A qualifier alone, as in the watch results, does not make an id.
    if (!_payload.simpleRoomID) {
        return std::nullopt;
    }
    return RoomIDParser::joinID(_payload.roomIdQualifier.value_or(""), *_payload.simpleRoomID);
}

}  // namespace syndar
