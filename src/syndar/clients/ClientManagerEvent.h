#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class IClient;

/// What a `ClientManagerEvent` carries. Each type fills only some of it.
struct ClientManagerEventPayload {
    OptionalText clientID{};
    std::shared_ptr<IClient> client{};
    OptionalText address{};
    OptionalText status{};
};

/// A change of the watched clients or banned addresses, or the result of a request of the client manager.
class ClientManagerEvent final : public platform::Event {
public:
    using Type = platform::EventType<ClientManagerEvent>;

    /// With a status.
    static constexpr Type WATCH_FOR_CLIENTS_RESULT{"WATCH_FOR_CLIENTS_RESULT"};
    static constexpr Type STOP_WATCHING_FOR_CLIENTS_RESULT{"STOP_WATCHING_FOR_CLIENTS_RESULT"};
    static constexpr Type WATCH_FOR_BANNED_ADDRESSES_RESULT{"WATCH_FOR_BANNED_ADDRESSES_RESULT"};
    static constexpr Type STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT{"STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT"};
    /// With a status, and the client id or address that the request named.
    static constexpr Type KICK_RESULT{"KICK_RESULT"};
    static constexpr Type BAN_RESULT{"BAN_RESULT"};
    static constexpr Type UNBAN_RESULT{"UNBAN_RESULT"};
    /// With a client.
    static constexpr Type CLIENT_CONNECTED{"CLIENT_CONNECTED"};
    static constexpr Type CLIENT_DISCONNECTED{"CLIENT_DISCONNECTED"};
    /// With an address.
    static constexpr Type ADDRESS_BANNED{"ADDRESS_BANNED"};
    static constexpr Type ADDRESS_UNBANNED{"ADDRESS_UNBANNED"};
    /// The whole list of banned addresses, or of clients, has arrived.
    static constexpr Type SYNCHRONIZE_BANLIST{"SYNCHRONIZE_BANLIST"};
    static constexpr Type SYNCHRONIZE{"SYNCHRONIZE"};

    explicit ClientManagerEvent(Type type, ClientManagerEventPayload payload = {})
        : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const OptionalText& getClientID() const { return _payload.clientID; }
    [[nodiscard]] const std::shared_ptr<IClient>& getClient() const { return _payload.client; }
    [[nodiscard]] const OptionalText& getAddress() const { return _payload.address; }
    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }

    [[nodiscard]] std::string toString() const { return describeEvent("ClientManagerEvent", *this); }

private:
    ClientManagerEventPayload _payload;
};

}  // namespace syndar
