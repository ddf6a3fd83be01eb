#pragma once

#include "syndar/utils/InheritsFrom.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>

namespace syndar {

class Room;
class Syndar;

/// A kind of room object, as the function that builds one.
using RoomClass = std::shared_ptr<Room> (*)(const std::string& roomID, Syndar& syndar);

/// The kind that stands for a class: `registry.setRoomClass("lobby", roomClass<Lobby>)`.
template <class Kind>
std::shared_ptr<Room> roomClass(const std::string& roomID, Syndar& syndar) {
    static_assert(std::same_as<Kind, Room> || inheritsFrom<Kind, Room>, "Custom room classes must extend Room.");
    return std::make_shared<Kind>(roomID, syndar);
}

/// Says which kind of room object the room manager builds for a room id. An object that exists keeps its kind.
class RoomClassRegistry {
public:
    void setRoomClass(const std::string& roomID, RoomClass kind);
    /// The plain `Room` unless another kind is registered.
    [[nodiscard]] RoomClass getRoomClass(const std::string& roomID) const;
    void clearRoomClass(const std::string& roomID);

private:
    std::map<std::string, RoomClass> _kinds;
};

}  // namespace syndar
