/*
 * Sends numbered heartbeats over a ready link and times their echoes. The READY event starts the
 * beat and CLOSE stops it; `beat` records when each number was sent, and `onHeartbeat` takes the
 * record out and turns it into a round trip. The oldest record left tells how long the server has
 * been silent, and `beat` disconnects once that exceeds the timeout. A close leads through
 * `onClose` to `reconnect`, if reconnecting is switched on.
 */
#include "syndar/connections/ConnectionMonitor.h"

#include "platform/runtime/Numbers.h"
#include "syndar/MessageManager.h"
#include "syndar/Messages.h"
#include "syndar/Syndar.h"
#include "syndar/clients/IClient.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/logger/Logger.h"

#include <algorithm>
#include <array>

namespace syndar {

using platform::Milliseconds;

namespace {

constexpr std::string_view TAG = "[CONNECTION_MONITOR] ";
constexpr std::array HEARTBEAT_TERMS{"<A>CLIENT_HEARTBEAT</A>", "<A>_PING</A>", "[_PING]", "<![CDATA[_PING]]>"};
constexpr std::chrono::seconds SHORTEST_ADVISABLE_PERIOD{1};

/// Cut down to one decimal place.
double timesPerSecond(Milliseconds period) {
    // Dividing durations gives a whole number, so the count is taken over ten seconds to save one
    // decimal: 300 ms gives 33, hence 3.3. The lower bound of 1 ms covers a reconnect period of
    // zero, which is valid.
    const auto timesInTenSeconds = std::chrono::seconds{10} / std::max(period, Milliseconds{1});
    return static_cast<double>(timesInTenSeconds) / 10;
}

}  // namespace

ConnectionMonitor::ConnectionMonitor(Syndar& syndar) : _syndar(syndar), _log(syndar.getLog()) {
    syndar.addEventListener(SyndarEvent::READY, this, &ConnectionMonitor::onReady);
    syndar.addEventListener(SyndarEvent::CLOSE, this, &ConnectionMonitor::onClose);
    disableHeartbeatLogging();
}

void ConnectionMonitor::restoreDefaults() {
    setAutoReconnectFrequency(DEFAULT_AUTORECONNECT_FREQUENCY);
    setAutoReconnectAttemptLimit(DEFAULT_AUTORECONNECT_ATTEMPT_LIMIT);
    setConnectionTimeout(DEFAULT_CONNECTION_TIMEOUT);
    setHeartbeatFrequency(DEFAULT_HEARTBEAT_FREQUENCY);
}

void ConnectionMonitor::setHeartbeatFrequency(Milliseconds period) {
    if (period < MIN_HEARTBEAT_FREQUENCY) {
        _log.warn(TAG, "Invalid heartbeat frequency specified: ", period, ". Frequency must be ",
                  MIN_HEARTBEAT_FREQUENCY, " or greater.");
        return;
    }
    _heartBeatFrequency = period;
    _log.info(TAG, "Heartbeat frequency set to ", period, " ms.");
    if (period < SHORTEST_ADVISABLE_PERIOD) {
        _log.info(TAG, "HEARTBEAT FREQUENCY WARNING: ", period, " ms. Current frequency will generate ",
                  timesPerSecond(period), " messages per second per connected client.");
    }
    // A running timer keeps the period it was started with, so a ready link needs a restart. That
    // also forgets the heartbeats still unanswered, and silence is measured afresh.
    if (_syndar.isReady()) {
        startHeartbeat();
    }
}

void ConnectionMonitor::setConnectionTimeout(Milliseconds timeout) {
    if (timeout.count() <= 0) {
        _log.warn(TAG, "Invalid connection timeout specified: ", timeout, ". Frequency must be greater than zero.");
        return;
    }
    _connectionTimeout = timeout;
    _log.info(TAG, "Connection timeout set to ", timeout, " ms.");
}

void ConnectionMonitor::setAutoReconnectFrequency(Milliseconds period) {
    if (period < NO_AUTORECONNECT) {
        _log.warn(TAG, "Invalid reconnect frequency specified: ", period, ". Frequency must -1 or greater.");
        return;
    }
    _autoReconnectFrequency = period;
    // Has to come before the check for short periods, which -1 would pass as well. Other values
    // leave a pending timer alone and count from the next `reconnect`.
    if (period == NO_AUTORECONNECT) {
        _autoReconnectTimer.cancel();
        return;
    }
    _log.info(TAG, "Auto-reconnect frequency set to ", period, " ms.");
    if (period < SHORTEST_ADVISABLE_PERIOD) {
        _log.info(TAG, "RECONNECT FREQUENCY WARNING: ", period, " ms. Current frequency will cause ",
                  timesPerSecond(period), " reconnection attempts per second.");
    }
}

void ConnectionMonitor::setAutoReconnectAttemptLimit(int limit) {
    if (limit == NO_ATTEMPT_LIMIT) {
        _autoReconnectAttemptLimit = limit;
        _log.info(TAG, "Auto-reconnect attempt limit set to none.");
    } else if (limit > 1) {
        _autoReconnectAttemptLimit = limit;
        _log.info(TAG, "Auto-reconnect attempt limit set to ", limit, " attempt(s).");
    } else {
        _log.warn(TAG, "Invalid Auto-reconnect attempt limit specified: ", limit, ". Limit must -1 or greater than 1.");
    }
}

void ConnectionMonitor::enableHeartbeat() {
    _log.info(TAG, "Heartbeat enabled.");
    // Set before the start, which is refused while the flag is down.
    _heartbeatEnabled = true;
    startHeartbeat();
}

void ConnectionMonitor::disableHeartbeat() {
    _log.info(TAG, "Heartbeat disabled.");
    _heartbeatEnabled = false;
    stopHeartbeat();
}

void ConnectionMonitor::enableHeartbeatLogging() {
    for (const auto* term : HEARTBEAT_TERMS) {
        _log.removeSuppressionTerm(term);
    }
}

void ConnectionMonitor::disableHeartbeatLogging() {
    for (const auto* term : HEARTBEAT_TERMS) {
        _log.addSuppressionTerm(term);
    }
}

void ConnectionMonitor::dispose() {
    cancelCallbacks();
    stopHeartbeat();
}

void ConnectionMonitor::onReady() {
    // An earlier listener may have closed the link again.
    if (!_syndar.isReady()) {
        return;
    }
    _syndar.getMessageManager().addMessageListener(Messages::CLIENT_HEARTBEAT, {this, &ConnectionMonitor::onHeartbeat});
    startHeartbeat();
    _autoReconnectTimer.cancel();
}

void ConnectionMonitor::onClose() {
    stopHeartbeat();
    // An active timer means that the next attempt is already scheduled. Replacing it would cut the
    // chosen period down to the 1 ms below.
    if (_autoReconnectFrequency == NO_AUTORECONNECT || _autoReconnectTimer.isActive()) {
        return;
    }
    // Deferred, so that every listener hears the close first. One of them may connect by itself.
    _autoReconnectTimer = _syndar.getScheduler().after(Milliseconds{1}, this, [this] {
        if (isIdle()) {
            _log.warn(TAG, "Disconnection detected.");
            reconnect();
        }
    });
}

void ConnectionMonitor::startHeartbeat() {
    if (!_heartbeatEnabled) {
        _log.info(TAG, "Heartbeat is currently disabled. Ignoring start request.");
        return;
    }
    // Drops the old records along with the timer, so that time spent without a link is not counted
    // as silence.
    stopHeartbeat();
    _heartbeatTimer = _syndar.getScheduler().every(_heartBeatFrequency, this, [this] { beat(); });
}

void ConnectionMonitor::stopHeartbeat() {
    _heartbeatTimer.cancel();
    _heartbeats.clear();
}

void ConnectionMonitor::beat() {
    if (!_syndar.isReady()) {
        _log.info(TAG, "Syndar is not connected. Stopping heartbeat.");
        stopHeartbeat();
        return;
    }
    const auto self = _syndar.self();
    if (!self) {
        return;
    }
    const Milliseconds now = _syndar.getScheduler().now();
    const auto number = _heartbeatCounter++;
    // Recorded before sending, so that the record is there whenever the echo comes. If the link
    // closes during the send, `stopHeartbeat` empties the records, hence the check for none below.
    _heartbeats.emplace(number, now);
    self->sendMessage(std::string(Messages::CLIENT_HEARTBEAT), {number});

    const Milliseconds silence = _heartbeats.empty() ? Milliseconds{} : now - _heartbeats.begin()->second;
    // With a beat every 10 s and a timeout of 60 s, a heartbeat sent at 10 s and never answered is
    // 60 s old at 70 s, which is still allowed, and 70 s old at 80 s, which disconnects.
    if (silence > _connectionTimeout) {
        _log.warn(TAG, "No response from server in ", silence, "ms. Starting automatic disconnect.");
        _syndar.disconnect();
    }
}

void ConnectionMonitor::onHeartbeat(const Message& message) {
    const auto self = _syndar.self();
    if (!self || !message.fromClient || !message.fromClient->isSelf()) {
        return;
    }
    // Numbers start at 0, so the -1 for an unreadable one matches no record. A second echo of the
    // same number finds nothing either. Sent at 5000 and echoed at 5042, a heartbeat gives a ping
    // of 42.
    if (const auto heartbeat = _heartbeats.extract(platform::readInt64(message[0]).value_or(-1))) {
        const Milliseconds roundTrip = _syndar.getScheduler().now() - heartbeat.mapped();
        self->setAttribute("_PING", concatenate(roundTrip), std::nullopt, _sharedPing);
    }
}

void ConnectionMonitor::reconnect() {
    const std::int64_t attempts = _syndar.getConnectionManager().getConnectAttemptCount();
    // A limit of 3 makes the divisor 4: counts 1, 2 and 3 go on, 4 stops, and 5 opens the next
    // round. Zero is let through separately, as its remainder is 0 too. The wider type keeps the
    // largest `int` limit from overflowing when 1 is added.
    if (_autoReconnectAttemptLimit != NO_ATTEMPT_LIMIT && attempts > 0 &&
        attempts % (std::int64_t{_autoReconnectAttemptLimit} + 1) == 0) {
        _log.warn(TAG, "Automatic reconnect attempt limit reached. No further automatic connection attempts will be "
                       "made until the next manual connection attempt.");
        return;
    }
    // Armed before connecting, so that if `connect` fails at once, `onClose` finds the timer
    // active and the period holds. If it fires while an attempt is in progress, it does nothing.
    _autoReconnectTimer = _syndar.getScheduler().after(_autoReconnectFrequency, this, [this] {
        if (isIdle()) {
            reconnect();
        }
    });
    _log.warn(TAG, "Attempting automatic reconnect. (Next attempt in ", _autoReconnectFrequency, "ms.)");
    _syndar.connect();
}

bool ConnectionMonitor::isIdle() const {
    return _syndar.getConnectionManager().getConnectionState() == ConnectionState::NOT_CONNECTED;
}

}  // namespace syndar
