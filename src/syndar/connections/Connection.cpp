#include "syndar/connections/Connection.h"

#include "platform/runtime/RuntimeDescription.h"
#include "syndar/Errors.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/hrx/Frame.h"
#include "syndar/logger/Logger.h"

namespace syndar {

Connection::Connection(std::string_view host, int port, std::string_view type) : _connectionType(type) {
    Connection::setServer(host, port);
}

void Connection::setServer(std::string_view host, int port) {
    constexpr int HIGHEST_PORT = 65536;
    _requestedHost = host;
    if (port < 1 || port > HIGHEST_PORT) {
        throw RangeError(
            concatenate("Illegal port specified [", port, "]. Must be greater than 0 and less than 65537."));
    }
    _port = port;
}

void Connection::setSyndar(Syndar& syndar) {
    if (!_syndarLifetime.is(syndar)) {
        leaveSyndar();
        _syndar = &syndar;
        _syndarLifetime = platform::OwnerRef(syndar);
    }
}

void Connection::connect() {
    const auto alive = keepAlive();
    disconnect();
    if (_connectionState != ConnectionState::NOT_CONNECTED) {
        // A listener of the close has started an attempt already.
        return;
    }
    const platform::Milliseconds timeout = syndar().getConnectionManager().getReadyTimeout();
    const Attempt attempt = ++_attempt;
    ++_connectAttemptCount;
    _mostRecentConnectAchievedReady = false;
    _mostRecentConnectTimedOut = false;
    _connectionState = ConnectionState::CONNECTION_IN_PROGRESS;
    _readyTimer = syndar().getScheduler().after(timeout, this, [this, timeout] { onReadyTimeout(timeout); });

    applyAffinity();
    log().info(*this, " Attempting connection...");
    if (isCurrent(attempt)) {
        announce(ConnectionEvent::BEGIN_CONNECT);
    }
    if (isCurrent(attempt)) {
        open();
    }
}

void Connection::disconnect() {
    if (!isActive()) {
        announceOwedDisconnect();
        return;
    }
    if (isInProgress()) {
        ++_connectAbortCount;
    }
    end(ConnectionEvent::CLIENT_KILL_CONNECT, "Client closed connection before READY state was achieved.");
}

std::string Connection::toString() const {
    return concatenate('[', describe(), ']');
}

bool Connection::isValid() const {
    if (_mostRecentConnectAchievedReady) {
        log().debug(*this, " Connection is valid because its last connection attempt succeeded.");
        return true;
    }
    if (_connectAttemptCount == 0) {
        log().debug(*this, " Connection is valid because it has either never attempted to connect, or has not "
                           "attempted to connect since its last successful connection.");
        return true;
    }
    if (_connectAttemptCount == _connectAbortCount && !_mostRecentConnectTimedOut) {
        log().debug(*this, " Connection is valid because either all connection attempts ever or all connection "
                           "attempts since its last successful connection were aborted before the ready timeout was "
                           "reached.");
        return true;
    }
    log().debug(*this, " Connection is not valid; its most recent connection failed to achieve a ready state.");
    return false;
}

void Connection::applyAffinity() {
    std::string address = syndar().getConnectionManager().getAffinity(_requestedHost);
    if (address == _requestedHost) {
        log().info(*this, " No affinity address found for requested host [", _requestedHost,
                   "]. Using requested host for next connection attempt.");
    } else {
        log().info(*this, " Applying affinity address [", address, "] for supplied host [", _requestedHost, "].");
    }
    _host = std::move(address);
}

void Connection::dispose() {
    leaveSyndar();
    cancelCallbacks();
    _connectionState = ConnectionState::NOT_CONNECTED;
}

void Connection::deactivateConnection() {
    _connectionState = ConnectionState::NOT_CONNECTED;
    _readyTimer.cancel();
    syndar().setSessionID("");
}

void Connection::beginHandshake() {
    const Attempt attempt = _attempt;
    announce(ConnectionEvent::BEGIN_HANDSHAKE);
    if (!isCurrent(attempt)) {
        return;
    }
    for (const auto& [id, listener] : handshakeListeners()) {
        syndar().getMessageManager().addMessageListener(id, listener);
    }
    const std::string hello = buildHello();
    log().debug("[CONNECTION]", *this, " Sending CLIENT_HELLO: ", hello);
    if (isCurrent(attempt)) {
        transmitHelloMessage(hello);
    }
}

void Connection::endByServer(std::string status) {
    if (isActive()) {
        end(ConnectionEvent::SERVER_KILL_CONNECT, std::move(status));
    }
}

void Connection::announce(ConnectionEvent::Type type, ConnectionEvent::Payload payload) {
    dispatchEvent(ConnectionEvent(type, platform::sharedFrom(this), std::move(payload)));
}

Syndar& Connection::syndar() const {
    if (!hasSyndar()) {
        throw Error(concatenate("[CONNECTION] ", *this, " The connection belongs to no connection manager."));
    }
    return *_syndar;
}

Logger& Connection::log() const {
    return syndar().getLog();
}

std::string Connection::describe() const {
    return concatenate(_connectionType, ", requested host: ", _requestedHost, ", host: ", _host.value_or(""),
                       ", port: ", _port);
}

std::array<std::pair<std::string_view, ListenerFunction>, 4> Connection::handshakeListeners() {
    return {{{HRX::CLIENT_READY, {this, &Connection::onClientReady}},
             {HRX::SERVER_HELLO, {this, &Connection::onServerHello}},
             {HRX::SESSION_TERMINATED, {this, &Connection::onSessionEnd}},
             {HRX::SESSION_NOT_FOUND, {this, &Connection::onSessionEnd}}}};
}

std::string Connection::buildHello() const {
    const System& system = syndar().getSystem();
    const auto runtime = platform::describeRuntime();
    return writeFrame(HRX::CLIENT_HELLO, {system.getClientType(),
                                          concatenate(runtime.name, ' ', runtime.version, ' ', runtime.hostKind,
                                                      runtime.isDebugBuild ? " (debug, " : "(", runtime.sandboxKind,
                                                      "); ", system.getClientVersion().toStringVerbose()),
                                          system.getHRXVersion().toString()});
}

void Connection::leaveSyndar() {
    if (hasSyndar()) {
        for (const auto& [id, listener] : handshakeListeners()) {
            _syndar->getMessageManager().removeMessageListener(id, listener);
        }
    }
    _syndarLifetime = {};
}

void Connection::onClientReady() {
    if (!isInProgress()) {
        return;
    }
    _readyTimer.cancel();
    _connectionState = ConnectionState::READY;
    _mostRecentConnectAchievedReady = true;
    ++_readyCount;
    _connectAttemptCount = 0;
    _connectAbortCount = 0;
    announce(ConnectionEvent::READY);
}

void Connection::onServerHello(const Message& message) {
    if (isActive()) {
        syndar().setSessionID(message[1]);
    }
}

void Connection::onSessionEnd(const Message& message) {
    if (isActive()) {
        announce(message.name == HRX::SESSION_TERMINATED ? ConnectionEvent::SESSION_TERMINATED
                                                         : ConnectionEvent::SESSION_NOT_FOUND);
    }
}

void Connection::onReadyTimeout(platform::Milliseconds timeout) {
    const Attempt attempt = _attempt;
    log().warn("[CONNECTION] ", *this, ": Failed to achieve ready state after ", timeout, "ms. Aborting connection...");
    if (isCurrent(attempt)) {
        _mostRecentConnectTimedOut = true;
        disconnect();
    }
}

void Connection::end(ConnectionEvent::Type killType, std::string failureStatus) {
    const auto alive = keepAlive();
    const bool wasReady = isReady();
    deactivateConnection();
    if (wasReady) {
        _isDisconnectOwed = true;
        announce(killType);
        announceOwedDisconnect();
    } else {
        announce(ConnectionEvent::CONNECT_FAILURE, {.status = std::move(failureStatus)});
    }
}

// A listener of the kill notice that connects again brings DISCONNECT forward, so that the old link is cleaned up
// before the new one begins and not in the middle of it.
void Connection::announceOwedDisconnect() {
    if (std::exchange(_isDisconnectOwed, false)) {
        announce(ConnectionEvent::DISCONNECT);
    }
}

}  // namespace syndar
