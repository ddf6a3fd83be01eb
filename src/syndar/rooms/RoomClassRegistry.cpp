/*
 * Maps room ids to the functions that build their rooms, with the plain `Room` builder as the
 * fallback.
 */
#include "syndar/rooms/RoomClassRegistry.h"

#include "syndar/rooms/Room.h"
#include "syndar/utils/Maps.h"

namespace syndar {

void RoomClassRegistry::setRoomClass(const std::string& roomID, RoomClass kind) {
    _kinds[roomID] = kind;
}

RoomClass RoomClassRegistry::getRoomClass(const std::string& roomID) const {
    const RoomClass kind = valueAt(_kinds, roomID);
    // A null kind also selects the default, even if it was registered.
    return kind ? kind : &roomClass<Room>;
}

void RoomClassRegistry::clearRoomClass(const std::string& roomID) {
    _kinds.erase(roomID);
}

}  // namespace syndar
