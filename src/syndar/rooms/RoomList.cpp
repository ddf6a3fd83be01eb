/*
 * Keeps the rooms in a linked list for their order and in a hash map from room id to list iterator
 * for lookup. Both are changed before an event goes out, so a listener sees the finished change.
 * The removals end in `take`, which relies on list iterators staying valid while other rooms come
 * and go.
 */
#include "syndar/rooms/RoomList.h"

#include "syndar/rooms/CollectionEvent.h"
#include "syndar/rooms/Room.h"

#include <algorithm>

namespace syndar {

std::shared_ptr<Room> RoomList::add(std::shared_ptr<Room> room) {
    // Refusal goes by id, so a different object with a held id gives null too.
    if (containsRoomID(room->getRoomID())) {
        return nullptr;
    }
    _positions.emplace(room->getRoomID(), _rooms.insert(_rooms.end(), room));
    dispatchEvent(CollectionEvent(CollectionEvent::ADD_ITEM, room));
    return room;
}

std::shared_ptr<Room> RoomList::remove(std::shared_ptr<Room> room) {
    return contains(room) ? take(_positions.at(room->getRoomID())) : nullptr;
}

std::shared_ptr<Room> RoomList::removeByRoomID(const std::string& roomID) {
    const auto found = _positions.find(roomID);
    return found == _positions.end() ? nullptr : take(found->second);
}

void RoomList::removeAll() {
    // A copy, so that a listener which adds a room again cannot keep this going for ever.
    const auto rooms = getAll();
    std::for_each(rooms.rbegin(), rooms.rend(), [this](const auto& room) { remove(room); });
}

std::shared_ptr<Room> RoomList::getByRoomID(const std::string& roomID) const {
    const auto found = _positions.find(roomID);
    return found == _positions.end() ? nullptr : *found->second;
}

bool RoomList::contains(const std::shared_ptr<Room>& room) const {
    return room && getByRoomID(room->getRoomID()) == room;
}

std::shared_ptr<Room> RoomList::take(Position position) {
    // Copied before the erase, which ends the iterator and the list's own reference.
    auto room = *position;
    _positions.erase(room->getRoomID());
    _rooms.erase(position);
    dispatchEvent(CollectionEvent(CollectionEvent::REMOVE_ITEM, room));
    return room;
}

}  // namespace syndar
