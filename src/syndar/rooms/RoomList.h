#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace syndar {

class Room;

/// Distinct room objects in order of addition. Dispatches a `CollectionEvent` after each change. An operation gives
/// null when it finds or changes nothing.
class RoomList final : public platform::EventDispatcher {
public:
    std::shared_ptr<Room> add(std::shared_ptr<Room> room);
    std::shared_ptr<Room> remove(std::shared_ptr<Room> room);
    std::shared_ptr<Room> removeByRoomID(const std::string& roomID);
    /// From the last room to the first.
    void removeAll();

    [[nodiscard]] std::shared_ptr<Room> getByRoomID(const std::string& roomID) const;
    [[nodiscard]] bool contains(const std::shared_ptr<Room>& room) const;
    [[nodiscard]] bool containsRoomID(const std::string& roomID) const { return getByRoomID(roomID) != nullptr; }
    [[nodiscard]] std::vector<std::shared_ptr<Room>> getAll() const { return _rooms; }
    [[nodiscard]] int length() const { return static_cast<int>(_rooms.size()); }

private:
    std::vector<std::shared_ptr<Room>> _rooms;
};

}  // namespace syndar
