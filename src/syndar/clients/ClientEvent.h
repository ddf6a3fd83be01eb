#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class IClient;
class Room;

/// What a `ClientEvent` carries. Each type fills only some of it.
struct ClientEventPayload {
    std::shared_ptr<Room> room{};
    OptionalText roomID{};
    std::shared_ptr<IClient> client{};
    OptionalText status{};
    OptionalText clientID{};
};

/// What one client does, or what becomes of the request to observe it.
class ClientEvent final : public platform::Event {
public:
    using Type = platform::EventType<ClientEvent>;

    /// From the client, with a room id and the room, which is null unless the room manager holds it.
    static constexpr Type JOIN_ROOM{"JOIN_ROOM"};
    static constexpr Type LEAVE_ROOM{"LEAVE_ROOM"};
    static constexpr Type OBSERVE_ROOM{"OBSERVE_ROOM"};
    static constexpr Type STOP_OBSERVING_ROOM{"STOP_OBSERVING_ROOM"};
    /// From the client manager, then from the client.
    static constexpr Type OBSERVE{"OBSERVE"};
    static constexpr Type STOP_OBSERVING{"STOP_OBSERVING"};
    static constexpr Type OBSERVE_RESULT{"OBSERVE_RESULT"};
    static constexpr Type STOP_OBSERVING_RESULT{"STOP_OBSERVING_RESULT"};
    /// From the client, once a snapshot of it has been applied.
    static constexpr Type SYNCHRONIZE{"SYNCHRONIZE"};

    explicit ClientEvent(Type type, ClientEventPayload payload = {}) : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const std::shared_ptr<Room>& getRoom() const { return _payload.room; }
    [[nodiscard]] const OptionalText& getRoomID() const { return _payload.roomID; }
    [[nodiscard]] const std::shared_ptr<IClient>& getClient() const { return _payload.client; }
    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }
    [[nodiscard]] OptionalText getClientID() const;

    [[nodiscard]] std::string toString() const { return describeEvent("ClientEvent", *this); }

private:
    ClientEventPayload _payload;
};

}  // namespace syndar
