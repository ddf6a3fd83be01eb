#pragma once

#include "platform/events/Owner.h"
#include "platform/runtime/Scheduler.h"
#include "syndar/utils/UDictionary.h"

#include <cstdint>
#include <string_view>

namespace syndar {

class Logger;
class Syndar;
struct Message;

/// Watches a ready link with heartbeats that the server echoes, keeps the round trip in the client's "_PING"
/// attribute, disconnects from a server that has gone silent and, when asked to, reconnects.
///
/// The frequencies are periods. A setter that is given an invalid value warns and changes nothing.
class ConnectionMonitor final : public platform::Owner {
public:
    static constexpr platform::Milliseconds NO_AUTORECONNECT{-1};
    static constexpr int NO_ATTEMPT_LIMIT = -1;
    static constexpr platform::Milliseconds MIN_HEARTBEAT_FREQUENCY{20};

    /// This and the next three hold for the whole process, and are read by `restoreDefaults`.
    static inline platform::Milliseconds DEFAULT_HEARTBEAT_FREQUENCY{10'000};
    static inline platform::Milliseconds DEFAULT_AUTORECONNECT_FREQUENCY = NO_AUTORECONNECT;
    static inline int DEFAULT_AUTORECONNECT_ATTEMPT_LIMIT = NO_ATTEMPT_LIMIT;
    static inline platform::Milliseconds DEFAULT_CONNECTION_TIMEOUT{60'000};

    explicit ConnectionMonitor(Syndar& syndar);

    void restoreDefaults();

    void setHeartbeatFrequency(platform::Milliseconds period);
    [[nodiscard]] platform::Milliseconds getHeartbeatFrequency() const { return _heartBeatFrequency; }
    /// How long a heartbeat may stay unanswered.
    void setConnectionTimeout(platform::Milliseconds timeout);
    [[nodiscard]] platform::Milliseconds getConnectionTimeout() const { return _connectionTimeout; }
    void setAutoReconnectFrequency(platform::Milliseconds period);
    [[nodiscard]] platform::Milliseconds getAutoReconnectFrequency() const { return _autoReconnectFrequency; }
    /// How many automatic attempts follow one that failed. A ready link that drops gets one more.
    void setAutoReconnectAttemptLimit(int limit);
    [[nodiscard]] int getAutoReconnectAttemptLimit() const { return _autoReconnectAttemptLimit; }

    void enableHeartbeat();
    void disableHeartbeat();
    void enableHeartbeatLogging();
    void disableHeartbeatLogging();

    /// Whether other clients may see "_PING".
    void sharePing(bool isShared) { _sharedPing = isShared; }
    [[nodiscard]] bool isPingShared() const { return _sharedPing; }

    void dispose();

private:
    void onReady();
    void onClose();
    void startHeartbeat();
    void stopHeartbeat();
    void beat();
    void onHeartbeat(const Message& message);
    void reconnect();
    [[nodiscard]] bool isIdle() const;

    Syndar& _syndar;
    Logger& _log;
    platform::Milliseconds _heartBeatFrequency = DEFAULT_HEARTBEAT_FREQUENCY;
    platform::Milliseconds _connectionTimeout = DEFAULT_CONNECTION_TIMEOUT;
    platform::Milliseconds _autoReconnectFrequency = NO_AUTORECONNECT;
    int _autoReconnectAttemptLimit = NO_ATTEMPT_LIMIT;
    bool _heartbeatEnabled = true;
    bool _sharedPing = false;
    std::int64_t _heartbeatCounter = 0;
    /// When each unanswered heartbeat was sent, by number and so oldest first.
    UDictionary<std::int64_t, platform::Milliseconds> _heartbeats;
    platform::Timer _heartbeatTimer;
    platform::Timer _autoReconnectTimer;
};

}  // namespace syndar
