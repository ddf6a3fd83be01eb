#pragma once

#include "platform/events/Event.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/utils/EventText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class IConnection;

/// A notice from one connection.
class ConnectionEvent final : public platform::Event {
public:
    using Type = platform::EventType<ConnectionEvent>;

    static constexpr Type BEGIN_CONNECT{"BEGIN_CONNECT"};
    /// The transport is open, and the hello is about to be sent.
    static constexpr Type BEGIN_HANDSHAKE{"BEGIN_HANDSHAKE"};
    static constexpr Type READY{"READY"};
    /// An attempt ended before `READY`. Carries a status.
    static constexpr Type CONNECT_FAILURE{"CONNECT_FAILURE"};
    static constexpr Type CLIENT_KILL_CONNECT{"CLIENT_KILL_CONNECT"};
    static constexpr Type SERVER_KILL_CONNECT{"SERVER_KILL_CONNECT"};
    /// Follows either of the two above.
    static constexpr Type DISCONNECT{"DISCONNECT"};
    static constexpr Type RECEIVE_HRX{"RECEIVE_HRX"};
    static constexpr Type SEND_DATA{"SEND_DATA"};
    static constexpr Type RECEIVE_DATA{"RECEIVE_DATA"};
    static constexpr Type SESSION_TERMINATED{"SESSION_TERMINATED"};
    static constexpr Type SESSION_NOT_FOUND{"SESSION_NOT_FOUND"};

    struct Payload {
        platform::XmlElement hrx;
        std::string data;
        std::string status;
    };

    ConnectionEvent(Type type, std::shared_ptr<IConnection> connection, Payload payload = {})
        : Event(type), _payload(std::move(payload)), _connection(std::move(connection)) {}

    /// The `U` element of `RECEIVE_HRX`.
    [[nodiscard]] const platform::XmlElement& getHRX() const { return _payload.hrx; }
    /// The raw text of `SEND_DATA` and `RECEIVE_DATA`.
    [[nodiscard]] const std::string& getData() const { return _payload.data; }
    [[nodiscard]] const std::string& getStatus() const { return _payload.status; }
    [[nodiscard]] const std::shared_ptr<IConnection>& getConnection() const { return _connection; }

    [[nodiscard]] std::string toString() const { return describeEvent("ConnectionEvent", *this); }

private:
    Payload _payload;
    std::shared_ptr<IConnection> _connection;
};

}  // namespace syndar
