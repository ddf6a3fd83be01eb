#pragma once

#include "platform/events/EventDispatcher.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace syndar {

class Room;

/// Distinct room objects in order of addition, at most one for each room id. Dispatches a `CollectionEvent` after each
/// change. An operation gives null when it finds or changes nothing. Finding, adding and removing a room take the same
/// time however many the list holds, since the server may report rooms by the ten thousand.
class RoomList final : public platform::EventDispatcher {
public:
    std::shared_ptr<Room> add(std::shared_ptr<Room> room);
    std::shared_ptr<Room> remove(std::shared_ptr<Room> room);
    std::shared_ptr<Room> removeByRoomID(const std::string& roomID);
    /// From the last room to the first.
    void removeAll();

    [[nodiscard]] std::shared_ptr<Room> getByRoomID(const std::string& roomID) const;
    [[nodiscard]] bool contains(const std::shared_ptr<Room>& room) const;
    [[nodiscard]] bool containsRoomID(const std::string& roomID) const { return _positions.contains(roomID); }
    [[nodiscard]] std::vector<std::shared_ptr<Room>> getAll() const { return {_rooms.begin(), _rooms.end()}; }
    [[nodiscard]] int length() const { return static_cast<int>(_rooms.size()); }

private:
    using Position = std::list<std::shared_ptr<Room>>::iterator;

    std::shared_ptr<Room> take(Position position);

    std::list<std::shared_ptr<Room>> _rooms;
    std::unordered_map<std::string, Position> _positions;
};

}  // namespace syndar
