/*
 * Pairs one of two event types with the room concerned, which listeners read through `getItem()`.
 */
#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class Room;

/// A room has entered or left a `RoomList`.
class CollectionEvent final : public platform::Event {
public:
    using Type = platform::EventType<CollectionEvent>;

    static constexpr Type ADD_ITEM{"ADD_ITEM"};
    static constexpr Type REMOVE_ITEM{"REMOVE_ITEM"};

    CollectionEvent(Type type, std::shared_ptr<Room> item) : Event(type), _item(std::move(item)) {}

    [[nodiscard]] const std::shared_ptr<Room>& getItem() const { return _item; }

    [[nodiscard]] std::string toString() const { return describeEvent("CollectionEvent", *this); }

private:
    // Shared ownership keeps a room that has left its list alive for as long as the event exists.
    std::shared_ptr<Room> _item;
};

}  // namespace syndar
