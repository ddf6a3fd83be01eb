#include "syndar/rooms/RoomList.h"

#include "syndar/rooms/CollectionEvent.h"
#include "syndar/rooms/Room.h"
#include "syndar/utils/ArrayUtil.h"

#include <algorithm>

namespace syndar {

std::shared_ptr<Room> RoomList::add(std::shared_ptr<Room> room) {
    if (contains(room)) {
        return nullptr;
    }
    _rooms.push_back(room);
    dispatchEvent(CollectionEvent(CollectionEvent::ADD_ITEM, room));
    return room;
}

std::shared_ptr<Room> RoomList::remove(std::shared_ptr<Room> room) {
    if (!ArrayUtil::remove(_rooms, room)) {
        return nullptr;
    }
    dispatchEvent(CollectionEvent(CollectionEvent::REMOVE_ITEM, room));
    return room;
}

std::shared_ptr<Room> RoomList::removeByRoomID(const std::string& roomID) {
    const auto found = std::ranges::find(_rooms.rbegin(), _rooms.rend(), roomID, &Room::getRoomID);
    return found == _rooms.rend() ? nullptr : remove(*found);
}

void RoomList::removeAll() {
    // A copy, so that a listener which adds a room again cannot keep this going for ever.
    const auto rooms = getAll();
    std::for_each(rooms.rbegin(), rooms.rend(), [this](const auto& room) { remove(room); });
}

std::shared_ptr<Room> RoomList::getByRoomID(const std::string& roomID) const {
    const auto found = std::ranges::find(_rooms, roomID, &Room::getRoomID);
    return found == _rooms.end() ? nullptr : *found;
}

bool RoomList::contains(const std::shared_ptr<Room>& room) const {
    return std::ranges::find(_rooms, room) != _rooms.end();
}

}  // namespace syndar
