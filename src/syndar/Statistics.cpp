/*
 * Gathers traffic figures in two ways. Listeners on the active connection add the size of each
 * piece of data to running totals as it passes, and a timer turns the growth of those totals into
 * rates and peaks. Message and client counts are not stored but asked of their managers. The
 * connection listeners are renewed whenever the connection manager reports READY or DISCONNECT.
 */
#include "syndar/Statistics.h"

#include "platform/runtime/RuntimeDescription.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/connections/ConnectionManager.h"

#include <algorithm>
#include <cmath>

namespace syndar {

namespace {

constexpr std::chrono::seconds SAMPLE_INTERVAL{1};
constexpr double KILOBYTE = 1024;
constexpr double MEGABYTE = 1000 * KILOBYTE;

// Whole hundredths are exact, so that two rounded figures add up without losing one to the binary fraction.
double hundredthsOf(double unit, double bytes) {
    return std::floor(bytes * 100 / unit);
}

}  // namespace

// The order matters: `start` takes its scheduler and message count from the instance set here.
Statistics::Statistics(Syndar& syndar) {
    setSyndar(syndar);
    start();
}

void Statistics::start() {
    stop();
    _timer = _syndar->getScheduler().every(SAMPLE_INTERVAL, this, [this] { sample(); });
    _figures.lastSampleTime = _syndar->getScheduler().now();
    // The message count may already be above zero, and without this base the first sample would
    // report all earlier messages as one burst. The byte series need none, as their totals have
    // just been cleared.
    _figures.messages.base = getTotalMessages();
}

void Statistics::stop() {
    _timer.cancel();
    // Assigned in place, so the references to the totals that the connection listeners hold stay
    // valid. Those listeners remain and go on counting.
    _figures = {};
}

// Leaves the timer and figures alone, so sampling moves to the new instance's scheduler with the
// next `start`.
void Statistics::setSyndar(Syndar& syndar) {
    _syndar = &syndar;
    _managerListeners.cancel();
    ConnectionManager& connections = syndar.getConnectionManager();
    for (const auto type : {ConnectionManagerEvent::READY, ConnectionManagerEvent::DISCONNECT}) {
        connections.addEventListener(type, &_managerListeners.owner(), [this] { hearActiveConnection(); });
    }
    // The connection may be ready already, in which case no READY event would come to announce it.
    hearActiveConnection();
}

double Statistics::getTotalKB() const {
    // With 1,030 bytes each way, each side rounds down to 100 hundredths and the sum is 2.00,
    // whereas rounding 2,060 bytes at once would give 2.01.
    return (hundredthsOf(KILOBYTE, getTotalBytesSent()) + hundredthsOf(KILOBYTE, getTotalBytesReceived())) / 100;
}

double Statistics::getTotalMB() const {
    return (hundredthsOf(MEGABYTE, getTotalBytesSent()) + hundredthsOf(MEGABYTE, getTotalBytesReceived())) / 100;
}

double Statistics::getTotalMemoryBytes() const {
    return static_cast<double>(platform::memoryInUse());
}

int Statistics::getTotalMessagesSent() const {
    return _syndar->getMessageManager().getNumMessagesSent();
}

int Statistics::getTotalMessagesReceived() const {
    return _syndar->getMessageManager().getNumMessagesReceived();
}

int Statistics::getCurrentNumClientsConnected() const {
    return _syndar->getClientManager().getNumClients();
}

int Statistics::getLifetimeNumClientsConnected() const {
    return _syndar->getClientManager().getLifetimeNumClientsKnown();
}

double Statistics::toKB(double bytes) {
    return hundredthsOf(KILOBYTE, bytes) / 100;
}

double Statistics::toMB(double bytes) {
    return hundredthsOf(MEGABYTE, bytes) / 100;
}

void Statistics::Series::sample(double total, platform::Milliseconds elapsed) {
    // The message counts start again from zero when a connection closes.
    const double change = total < base ? total : total - base;
    base = total;
    // Scaled to one second: a growth of 20 over 2,000 ms is a rate of 10. A total that fell from
    // 50 to 5 counts as a growth of 5.
    rate = std::round(change * 1000 / static_cast<double>(elapsed.count()));
    peak = std::max(peak, rate);
}

void Statistics::hearActiveConnection() {
    // Cancelled first, since a second READY for the same connection would otherwise count its data
    // twice.
    _connectionListeners.cancel();
    const auto connection = _syndar->getConnectionManager().getActiveConnection();
    if (!connection) {
        return;
    }
    const auto count = [&](ConnectionEvent::Type type, double& total) {
        // Captures the total itself, a member of `_figures`, and not the local `count`, which is
        // gone when the events arrive.
        connection->addEventListener(type, &_connectionListeners.owner(), [&total](const ConnectionEvent& event) {
            total += static_cast<double>(event.getData().size());
        });
    };
    count(ConnectionEvent::SEND_DATA, _figures.totalSent);
    count(ConnectionEvent::RECEIVE_DATA, _figures.totalReceived);
}

void Statistics::sample() {
    const auto now = _syndar->getScheduler().now();
    // Stores the new instant while yielding the old one. The floor of 1 ms keeps the rate from
    // dividing by zero.
    const auto elapsed = std::max(now - std::exchange(_figures.lastSampleTime, now), platform::Milliseconds{1});
    _figures.messages.sample(getTotalMessages(), elapsed);
    _figures.sent.sample(getTotalBytesSent(), elapsed);
    _figures.received.sample(getTotalBytesReceived(), elapsed);
    _figures.bothWays.sample(getTotalBytes(), elapsed);
    _figures.peakMemory = std::max(_figures.peakMemory, getTotalMemoryBytes());
}

}  // namespace syndar
