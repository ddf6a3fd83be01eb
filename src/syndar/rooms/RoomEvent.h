#pragma once

#include "platform/events/Event.h"
#include "syndar/attributes/Attribute.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class IClient;

/// What a `RoomEvent` carries. Each type fills only some of it.
struct RoomEventPayload {
    std::shared_ptr<IClient> client{};
    OptionalText clientID{};
    OptionalText status{};
    std::optional<Attribute> changedAttr{};
    int numClients = 0;
    OptionalText roomID{};
};

/// A change of a room, or the result of a request about it. The room manager dispatches the four results as well, and
/// only those carry the room id.
class RoomEvent final : public platform::Event {
public:
    using Type = platform::EventType<RoomEvent>;

    /// The current client has joined, left, begun to observe or stopped observing the room.
    static constexpr Type JOIN{"JOIN"};
    static constexpr Type LEAVE{"LEAVE"};
    static constexpr Type OBSERVE{"OBSERVE"};
    static constexpr Type STOP_OBSERVING{"STOP_OBSERVING"};
    /// With a status.
    static constexpr Type JOIN_RESULT{"JOIN_RESULT"};
    static constexpr Type LEAVE_RESULT{"LEAVE_RESULT"};
    static constexpr Type OBSERVE_RESULT{"OBSERVE_RESULT"};
    static constexpr Type STOP_OBSERVING_RESULT{"STOP_OBSERVING_RESULT"};
    static constexpr Type SYNCHRONIZE{"SYNCHRONIZE"};
    /// With a client and its changed attribute.
    static constexpr Type UPDATE_CLIENT_ATTRIBUTE{"UPDATE_CLIENT_ATTRIBUTE"};
    static constexpr Type DELETE_CLIENT_ATTRIBUTE{"DELETE_CLIENT_ATTRIBUTE"};
    /// With a client.
    static constexpr Type ADD_OCCUPANT{"ADD_OCCUPANT"};
    static constexpr Type REMOVE_OCCUPANT{"REMOVE_OCCUPANT"};
    static constexpr Type ADD_OBSERVER{"ADD_OBSERVER"};
    static constexpr Type REMOVE_OBSERVER{"REMOVE_OBSERVER"};
    /// With the number of clients.
    static constexpr Type OCCUPANT_COUNT{"OCCUPANT_COUNT"};
    static constexpr Type OBSERVER_COUNT{"OBSERVER_COUNT"};
    /// The room object has been shut down.
    static constexpr Type REMOVED{"REMOVED"};

    explicit RoomEvent(Type type, RoomEventPayload payload = {}) : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const std::shared_ptr<IClient>& getClient() const { return _payload.client; }
    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }
    [[nodiscard]] const std::optional<Attribute>& getChangedAttr() const { return _payload.changedAttr; }
    [[nodiscard]] int getNumClients() const { return _payload.numClients; }
    [[nodiscard]] const OptionalText& getRoomID() const { return _payload.roomID; }
    [[nodiscard]] OptionalText getClientID() const { return noneIfEmpty(_payload.clientID); }

    [[nodiscard]] std::string toString() const { return describeEvent("RoomEvent", *this); }

private:
    RoomEventPayload _payload;
};

}  // namespace syndar
