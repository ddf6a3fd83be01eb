#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class IConnection;

/// A notice from the `ConnectionManager`.
class ConnectionManagerEvent final : public platform::Event {
public:
    using Type = platform::EventType<ConnectionManagerEvent>;

    /// A round has chosen its first connection.
    static constexpr Type BEGIN_CONNECT{"BEGIN_CONNECT"};
    /// Carries the connection that is about to be tried.
    static constexpr Type SELECT_CONNECTION{"SELECT_CONNECTION"};
    static constexpr Type READY{"READY"};
    /// A round failed or was aborted. Carries a status.
    static constexpr Type CONNECT_FAILURE{"CONNECT_FAILURE"};
    /// This and the next two carry the connection that was ready.
    static constexpr Type CLIENT_KILL_CONNECT{"CLIENT_KILL_CONNECT"};
    static constexpr Type SERVER_KILL_CONNECT{"SERVER_KILL_CONNECT"};
    static constexpr Type DISCONNECT{"DISCONNECT"};

    explicit ConnectionManagerEvent(Type type, std::shared_ptr<IConnection> connection = nullptr,
                                    std::string status = {})
        : Event(type), _status(std::move(status)), _connection(std::move(connection)) {}

    [[nodiscard]] const std::string& getStatus() const { return _status; }
    [[nodiscard]] const std::shared_ptr<IConnection>& getConnection() const { return _connection; }

    [[nodiscard]] std::string toString() const { return describeEvent("ConnectionManagerEvent", *this); }

private:
    std::string _status;
    std::shared_ptr<IConnection> _connection;
};

}  // namespace syndar
