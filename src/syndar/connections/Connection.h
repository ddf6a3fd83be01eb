#pragma once

#include "platform/runtime/Scheduler.h"
#include "syndar/MessageListener.h"
#include "syndar/connections/ConnectionState.h"
#include "syndar/connections/IConnection.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace syndar {

class Logger;

/// What the transports share: the life of an attempt with its ready timer, the handshake, validity and affinity.
///
/// Any listener may end or replace the attempt. So whatever goes on after an event first asks `isCurrent`.
class Connection : public IConnection {
public:
    static constexpr int DEFAULT_PORT = 80;

    [[nodiscard]] const std::string& getRequestedHost() const final { return _requestedHost; }
    void setServer(std::string_view host, int port) final;
    void setSyndar(Syndar& syndar) final;
    void connect() final;
    [[nodiscard]] std::string toString() const override;
    [[nodiscard]] std::string_view getType() const final { return _connectionType; }
    [[nodiscard]] bool isValid() const final;
    void applyAffinity() final;
    [[nodiscard]] int getPort() const final { return _port; }
    [[nodiscard]] bool isReady() const final { return _connectionState == ConnectionState::READY; }
    void disconnect() final;
    [[nodiscard]] const std::string& getHost() const final { return _host ? *_host : _requestedHost; }
    void dispose() override;

    [[nodiscard]] int getReadyCount() const { return _readyCount; }

protected:
    /// Names an attempt together with the open link that may follow from it.
    using Attempt = std::uint64_t;

    Connection(std::string_view host, int port, std::string_view type);

    /// Opens the transport, and calls `beginHandshake` once it can carry the hello.
    virtual void open() = 0;
    virtual void transmitHelloMessage(const std::string& hello) { send(hello); }
    /// An override does its own work first.
    virtual void deactivateConnection();

    void beginHandshake();
    /// The other side or the network has ended the link. Before `READY` that is a failure with `status`.
    void endByServer(std::string status);
    void announce(ConnectionEvent::Type type, ConnectionEvent::Payload payload = {});

    [[nodiscard]] Attempt attempt() const { return _attempt; }
    [[nodiscard]] bool isCurrent(Attempt attempt) const { return attempt == _attempt && isActive(); }
    [[nodiscard]] bool isInProgress() const { return _connectionState == ConnectionState::CONNECTION_IN_PROGRESS; }
    [[nodiscard]] bool isActive() const { return isInProgress() || isReady(); }
    void beginDisconnection() { _connectionState = ConnectionState::DISCONNECTION_IN_PROGRESS; }

    /// False until the connection is added to a manager, and once it or its facade has ended.
    [[nodiscard]] bool hasSyndar() const { return _syndarLifetime.isAlive(); }
    [[nodiscard]] Syndar& syndar() const;
    [[nodiscard]] Logger& log() const;
    /// The text form without its brackets.
    [[nodiscard]] std::string describe() const;

private:
    [[nodiscard]] std::array<std::pair<std::string_view, ListenerFunction>, 4> handshakeListeners();
    [[nodiscard]] std::string buildHello() const;
    void leaveSyndar();
    void onClientReady();
    void onServerHello(const Message& message);
    void onSessionEnd(const Message& message);
    void onReadyTimeout(platform::Milliseconds timeout);
    void end(ConnectionEvent::Type killType, std::string failureStatus);
    void announceOwedDisconnect();

    int _port = 0;
    bool _mostRecentConnectTimedOut = false;
    Syndar* _syndar = nullptr;
    platform::OwnerRef _syndarLifetime;
    std::optional<std::string> _host;
    int _readyCount = 0;
    std::string _requestedHost;
    std::string_view _connectionType;
    bool _mostRecentConnectAchievedReady = false;
    int _connectAbortCount = 0;
    int _connectAttemptCount = 0;
    ConnectionState _connectionState = ConnectionState::NOT_CONNECTED;
    platform::Timer _readyTimer;
    Attempt _attempt = 0;
    bool _isDisconnectOwed = false;
};

}  // namespace syndar
