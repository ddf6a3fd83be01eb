/*
 * Runs one round at a time over the listed connections, until one is ready, all have failed or the
 * round is aborted. Control moves by events: `tryNextConnection` starts a connection, whose
 * outcome returns through `onReady` or `onConnectFailure`, and the latter may start the next.
 * Listeners can call back into the manager in the middle of a step, so steps save `_round` before
 * they notify and stop if it has changed. State and selection are therefore updated before an
 * event goes out.
 */
#include "syndar/connections/ConnectionManager.h"

#include "syndar/Syndar.h"
#include "syndar/logger/Logger.h"
#include "syndar/utils/IDataStore.h"

#include <algorithm>

namespace syndar {

using enum ConnectionState;

namespace {

constexpr std::string_view CLOSED_BY_CLIENT = "Connection closed by client.";

}  // namespace

// `setGlobalAffinity` creates the store that the affinity methods use without a null test, so it
// has to run before any of them.
ConnectionManager::ConnectionManager(Syndar& syndar) : _syndar(syndar), _log(syndar.getLog()) {
    setReadyTimeout(DEFAULT_READY_TIMEOUT);
    setGlobalAffinity(true);
}

// Defined here because deleting the `unique_ptr` member needs the complete `IDataStore`, which the
// header only declares.
ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::addConnection(const std::shared_ptr<IConnection>& connection) {
    if (connection) {
        _log.info(TAG, "New connection added. ", connection, ".");
        connection->setSyndar(_syndar);
        _connections.push_back(connection);
    }
}

bool ConnectionManager::removeConnection(std::shared_ptr<IConnection> connection) {
    if (!connection) {
        return false;
    }
    // It leaves the list first, so that no listener of its close can start it again.
    const auto found = std::ranges::find(_connections, connection);
    const bool wasListed = found != _connections.end();
    if (wasListed) {
        // Keeps the index on the same connection when an earlier one goes: with index 2, removing
        // position 0 gives 1.
        if (std::cmp_less(found - _connections.begin(), _currentConnectionIndex)) {
            --_currentConnectionIndex;
        }
        _connections.erase(found);
        // If the last entry was current, the index wraps: removing position 2 of 3 leaves 2 % 2 =
        // 0. The `max` avoids a division by zero once the list is empty.
        _currentConnectionIndex %= std::max<std::size_t>(_connections.size(), 1);
    }
    connection->disconnect();

    // One that was selected but not yet started has had no failure to report.
    if (connection == _inProgressConnection && _connectionState == CONNECTION_IN_PROGRESS) {
        releaseConnectionInProgress();
        // The new round number stops the `tryNextConnection` that is still waiting for its
        // `SELECT_CONNECTION` listeners. The failures so far are kept, so the search resumes with
        // the connections not yet tried.
        ++_round;
        tryNextConnection();
    }
    return wasListed;
}

void ConnectionManager::removeAllConnections() {
    if (_connections.empty()) {
        _log.info(TAG, "removeAllConnections() ignored.  No connections to remove.");
        return;
    }
    _log.info(TAG, "Removing all connections...");
    // Works on a copy, since `removeConnection` erases from the list. The round is ended first, or
    // else removing the connection in progress would start the next one.
    const auto connections = _connections;
    disconnect();
    for (const auto& connection : connections) {
        removeConnection(connection);
    }
    _log.info(TAG, "All connections removed.");
}

void ConnectionManager::connect() {
    if (_connections.empty()) {
        _log.error(TAG, "No connections defined. Connection request ignored.");
        return;
    }
    // Counted before the running attempt is ended, so a request that a listener then overtakes
    // still counts.
    ++_connectAttemptCount;
    endWhatIsRunning();
    if (_connectionState != NOT_CONNECTED || _connections.empty()) {
        // A listener of the close has started a round of its own, or has disposed of the connections.
        return;
    }
    const Round round = ++_round;
    _attemptedConnections.clear();
    _connectionState = CONNECTION_IN_PROGRESS;
    findValidConnection();
    if (round == _round) {
        dispatchEvent(ConnectionManagerEvent(ConnectionManagerEvent::BEGIN_CONNECT));
    }
    if (round == _round) {
        tryNextConnection();
    }
}

// With nothing running, this is silent if connections are listed, but reports `CONNECT_FAILURE` if
// there are none.
void ConnectionManager::disconnect() {
    if (_connectionState == READY) {
        closeActiveConnection();
    } else if (_connectionState == CONNECTION_IN_PROGRESS) {
        abortAttempt();
    } else if (_connectionState == DISCONNECTION_IN_PROGRESS) {
        _log.info(TAG, "Disconnection request ignored. Already disconnecting.");
    } else if (_connections.empty()) {
        failRound("No connections defined. Disconnection attempt failed.");
    }
}

void ConnectionManager::setReadyTimeout(platform::Milliseconds timeout) {
    constexpr platform::Milliseconds SHORTEST_ADVISABLE{3000};
    // Zero or less leaves the former timeout in force. A short one such as 2000 is accepted, with
    // a warning.
    if (timeout.count() <= 0) {
        _log.warn(TAG, "Invalid ready timeout specified: ", timeout, ". Duration must be greater than zero.");
        return;
    }
    _readyTimeout = timeout;
    _log.info(TAG, "Ready timeout set to ", timeout, " ms.");
    if (timeout < SHORTEST_ADVISABLE) {
        _log.warn(TAG, "Current ready timeout (", timeout,
                  ") may not allow sufficient time to connect to Halcyra Server over a typical internet connection.");
    }
}

void ConnectionManager::dispose() {
    removeAllConnections();
    // Failed connections are also held here, even after they have left the list, so this drops the
    // remaining references.
    _attemptedConnections.clear();
}

void ConnectionManager::endWhatIsRunning() {
    if (_connectionState == CONNECTION_IN_PROGRESS) {
        _log.info(TAG, "Connection attempt already in progress. Existing attempt must be aborted before new "
                       "connection attempt begins...");
        disconnect();
    } else if (_connectionState == READY) {
        _log.info(TAG, "Existing connection to Halcyra must be disconnected before new connection attempt begins.");
        disconnect();
    } else if (_connectionState == DISCONNECTION_IN_PROGRESS) {
        // Reached when `connect` is called while a close is under way. `disconnect` would ignore
        // the request in this state, so the close is completed directly to let the new round
        // begin.
        finishClosing();
    }
}

void ConnectionManager::closeActiveConnection() {
    const Round round = ++_round;
    // Set before the log call, so that a nested `connect` sees a close under way and finishes it.
    // The round has then changed, and the code below does not close a second time.
    _connectionState = DISCONNECTION_IN_PROGRESS;
    _log.info(TAG, "Closing existing connection: ", _activeConnection);
    if (round == _round) {
        finishClosing();
    }
}

void ConnectionManager::abortAttempt() {
    const Round round = ++_round;
    ++_connectAbortCount;
    // This state tells `onConnectFailure` to end the round instead of moving on to the next
    // connection.
    _connectionState = DISCONNECTION_IN_PROGRESS;
    _log.info(TAG, "Aborting existing connection attempt: ", _inProgressConnection);
    if (round == _round) {
        finishClosing();
    }
    _log.info(TAG, "Connection abort complete.");
}

void ConnectionManager::finishClosing() {
    const Round round = _round;
    // The local copy keeps the connection alive while its handlers clear the members.
    if (const auto connection = _activeConnection ? _activeConnection : _inProgressConnection) {
        connection->disconnect();
    }
    // A round that is aborted before a connection has started has nobody else to report its end.
    if (round == _round && !_activeConnection) {
        failRound(CLOSED_BY_CLIENT);
    }
}

// Searches circularly from the connection last selected: with three connections and index 2, the
// order is 2, 0, 1. Without a valid one the index goes back to 0.
void ConnectionManager::findValidConnection() {
    _log.debug(TAG, "Searching for most recent valid connection.");
    for (std::size_t step = 0; step < _connections.size(); ++step) {
        const std::size_t index = (_currentConnectionIndex + step) % _connections.size();
        if (const auto connection = _connections[index]; connection->isValid()) {
            _currentConnectionIndex = index;
            return;
        }
    }
    _currentConnectionIndex = 0;
    _log.debug(TAG, "No valid connection found. Starting connection attempt with first connection.");
}

void ConnectionManager::tryNextConnection() {
    // Also true for an empty list. Past this point at least one connection is untried, which
    // guarantees that the loop below ends and that the modulo has a nonzero divisor.
    if (std::ranges::all_of(_connections, [this](const auto& connection) { return hasFailed(connection); })) {
        ++_connectFailedCount;
        failRound(_connections.empty() ? "No connections defined. Connection attempt failed."
                                       : "Connection failed for all specified hosts and ports.");
        return;
    }
    while (hasFailed(_connections[_currentConnectionIndex % _connections.size()])) {
        ++_currentConnectionIndex;
    }
    _currentConnectionIndex %= _connections.size();
    const auto connection = _connections[_currentConnectionIndex];
    const Round round = _round;
    _inProgressConnection = connection;
    // An address without a finite duration belongs to the previous attempt only, so it must not
    // reach this one.
    _affinityOfThisAttempt.clear();

    // Whatever listens from here on hears the connection before the manager does.
    dispatchEvent(ConnectionManagerEvent(ConnectionManagerEvent::SELECT_CONNECTION, connection));
    if (round == _round) {
        _log.info(TAG, "Attempting connection via ", connection, ". (Connection ", _attemptedConnections.size() + 1,
                  " of ", _connections.size(), ". Attempt ", _connectAttemptCount,
                  " since last successful connection).");
    }
    // Compared again after the log call. Only a connection that is really about to start gets the
    // manager's listeners.
    if (round == _round) {
        listenTo(*connection);
        connection->connect();
    }
}

void ConnectionManager::failRound(std::string_view status) {
    // The listeners come off and the state is reset before the event, so that a listener may start
    // a new round at once, even with the same connection.
    releaseConnectionInProgress();
    ++_round;
    _connectionState = NOT_CONNECTED;
    dispatchEvent(ConnectionManagerEvent(ConnectionManagerEvent::CONNECT_FAILURE, nullptr, std::string(status)));
}

void ConnectionManager::listenTo(IConnection& connection) {
    connection.addEventListener(ConnectionEvent::READY, this, &ConnectionManager::onReady);
    connection.addEventListener(ConnectionEvent::CONNECT_FAILURE, this, &ConnectionManager::onConnectFailure);
    connection.addEventListener(ConnectionEvent::DISCONNECT, this, &ConnectionManager::onDisconnect);
    const auto relay = [&](ConnectionEvent::Type heard, ConnectionManagerEvent::Type told) {
        // `told` is captured by value because the stored listener outlives this call.
        connection.addEventListener(heard, this, [this, told](const ConnectionEvent& event) {
            dispatchEvent(ConnectionManagerEvent(told, event.getConnection()));
        });
    };
    relay(ConnectionEvent::CLIENT_KILL_CONNECT, ConnectionManagerEvent::CLIENT_KILL_CONNECT);
    relay(ConnectionEvent::SERVER_KILL_CONNECT, ConnectionManagerEvent::SERVER_KILL_CONNECT);
}

void ConnectionManager::releaseConnectionInProgress() {
    // The member is emptied first, and a second call does nothing.
    if (const auto connection = std::exchange(_inProgressConnection, nullptr)) {
        connection->removeEventListeners(this);
    }
}

// The listeners stay attached, since the end of the open link is heard through them as well.
void ConnectionManager::onReady(const ConnectionEvent& event) {
    _connectionState = READY;
    _inProgressConnection = nullptr;
    _activeConnection = event.getConnection();
    ++_readyCount;
    _connectFailedCount = 0;
    _connectAttemptCount = 0;
    _connectAbortCount = 0;
    dispatchEvent(ConnectionManagerEvent(ConnectionManagerEvent::READY));
}

void ConnectionManager::onConnectFailure(const ConnectionEvent& event) {
    const Round round = _round;
    const auto& connection = event.getConnection();
    releaseConnectionInProgress();
    _log.warn(TAG, "Connection failed for ", connection, ". Status: [", event.getStatus(), "]");
    // A host that differs from the requested one came from affinity. Dropping it lets a later
    // attempt use the requested host, while an abort by the client says nothing about the address
    // and leaves it alone.
    if (_connectionState == CONNECTION_IN_PROGRESS && connection->getHost() != connection->getRequestedHost()) {
        clearAffinity(connection->getRequestedHost());
        _log.info(TAG, "Connection failed for affinity address [", connection->getHost(), "]. Removing affinity.");
    }
    if (round != _round) {
        return;
    }
    if (_connectionState == DISCONNECTION_IN_PROGRESS) {
        failRound(CLOSED_BY_CLIENT);
    } else {
        _attemptedConnections.push_back(connection);
        tryNextConnection();
    }
}

void ConnectionManager::onDisconnect(const ConnectionEvent& event) {
    event.getConnection()->removeEventListeners(this);
    // Tells `finishClosing` that the end has been reported, so a connection that was ready yields
    // `DISCONNECT` without a `CONNECT_FAILURE`.
    ++_round;
    _connectionState = NOT_CONNECTED;
    _inProgressConnection = nullptr;
    _activeConnection = nullptr;
    dispatchEvent(ConnectionManagerEvent(ConnectionManagerEvent::DISCONNECT, event.getConnection()));
}

// Compares pointers, so a connection that is listed twice is still tried once per round.
bool ConnectionManager::hasFailed(const std::shared_ptr<IConnection>& connection) const {
    return std::ranges::find(_attemptedConnections, connection) != _attemptedConnections.end();
}

}  // namespace syndar
