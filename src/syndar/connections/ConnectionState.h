#pragma once

namespace syndar {

/// The state of a connection, of the connection manager, and of a client or account.
enum class ConnectionState {
    /// Clients and accounts only.
    UNKNOWN = -1,
    NOT_CONNECTED = 0,
    READY = 1,
    CONNECTION_IN_PROGRESS = 2,
    DISCONNECTION_IN_PROGRESS = 3,
    /// Clients and accounts only.
    LOGGED_IN = 4
};

}  // namespace syndar
