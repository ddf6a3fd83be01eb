/*
 * Sends server-wide requests through the message manager and estimates the server's clock. A
 * request returns at once, and outcomes are announced separately as events through the dispatch
 * methods. The clock rests on a pair of values, a server reading and the local instant it belongs
 * to, which READY, time updates and cleanup change.
 */
#include "syndar/Server.h"

#include "platform/runtime/Text.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/clients/IClient.h"
#include "syndar/logger/Logger.h"

#include <cmath>

namespace syndar {

Server::Server(Syndar& syndar) : _syndar(syndar) {
    syndar.addEventListener(SyndarEvent::READY, this, &Server::onReady);
}

void Server::sendModuleMessage(std::string_view moduleID, std::string_view messageName,
                               const ModuleArguments& arguments) {
    _syndar.getMessageManager().sendHRX(HRX::SEND_SERVERMODULE_MESSAGE, moduleID, messageName, arguments);
}

void Server::sendMessage(std::string_view messageName, bool includeSelf, const IFilter* filter,
                         const std::vector<Argument>& arguments) {
    // An empty name is refused here with a warning and nothing is sent. A request made while the
    // connection is not ready is dropped by the message manager, whose result is not passed on.
    if (messageName.empty()) {
        _syndar.getLog().warn("Server.sendMessage() failed. No messageName supplied.");
        return;
    }
    _syndar.getMessageManager().sendHRX(HRX::SEND_MESSAGE_TO_SERVER, messageName, includeSelf, filter, arguments);
}

// Only asks: the stored reading changes when a SERVER_TIME_UPDATE message reaches `onTimeUpdate`.
void Server::syncTime() {
    _syndar.getMessageManager().sendHRX(HRX::SYNC_TIME);
}

// Does not set the watching flag, which changes through its setter and in `cleanup`.
void Server::watchForProcessedHRXs() {
    _syndar.getMessageManager().sendHRX(HRX::WATCH_FOR_PROCESSED_HRXS);
}

void Server::stopWatchingForProcessedHRXs() {
    _syndar.getMessageManager().sendHRX(HRX::STOP_WATCHING_FOR_PROCESSED_HRXS);
}

void Server::resetHRXStats() {
    _syndar.getMessageManager().sendHRX(HRX::RESET_HRX_STATS);
}

void Server::clearModuleCache() {
    _syndar.getMessageManager().sendHRX(HRX::CLEAR_MODULE_CACHE);
}

double Server::getServerTime() const {
    double time = NOT_A_NUMBER;
    if (const auto self = _syndar.self()) {
        const auto elapsed = _syndar.getScheduler().now() - _localReferenceInstant;
        // A reading of 5000 taken at local instant 200 gives 5060 at instant 260. Before the first
        // reading the client's own connect time stands in, counted from READY. Without a client of
        // our own the result is not a number, even if a reading is held.
        time = (std::isnan(_lastKnownServerTime) ? self->getConnectTime() : _lastKnownServerTime) +
               static_cast<double>(elapsed.count());
    }
    if (std::isnan(time)) {
        _syndar.getLog().warn("Server time requested, but is unknown.");
    }
    return time;
}

void Server::dispatchWatchForProcessedHRXsResult(std::string_view status) {
    dispatchEvent(ServerEvent(ServerEvent::WATCH_FOR_PROCESSED_HRXS_RESULT, std::nullopt, status));
}

void Server::dispatchStopWatchingForProcessedHRXsResult(std::string_view status) {
    dispatchEvent(ServerEvent(ServerEvent::STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT, std::nullopt, status));
}

void Server::dispatchHRXProcessed(HRXProcessingRecord record) {
    dispatchEvent(ServerEvent(ServerEvent::HRX_PROCESSED, std::move(record)));
}

void Server::dispatchResetHRXStatsResult(std::string_view status) {
    dispatchEvent(ServerEvent(ServerEvent::RESET_HRX_STATS_RESULT, std::nullopt, status));
}

void Server::fireTimeSync() {
    dispatchEvent(ServerEvent(ServerEvent::TIME_SYNC));
}

// The version values are kept, so they can still be read after a disconnect.
void Server::cleanup() {
    _syndar.getLog().info("[SERVER] Cleaning resources.");
    _isWatchingForProcessedHRXs = false;
    // The next READY moves the reference instant, against which this reading would be out of date.
    _lastKnownServerTime = NOT_A_NUMBER;
}

void Server::onReady() {
    // Registered at each READY because the message manager by default empties its registry when a
    // connection closes. If the listener is still there, adding it again changes nothing.
    _syndar.getMessageManager().addMessageListener(HRX::SERVER_TIME_UPDATE, {this, &Server::onTimeUpdate});
    _localReferenceInstant = _syndar.getScheduler().now();
}

void Server::onTimeUpdate(const Message& message) {
    // Checked before anything is stored, so a refused message leaves the former reading and its
    // instant in place.
    message.require(ArgumentCount::exactly(1));
    // A blank argument counts as 0, while text that cannot be read as a number leaves the reading
    // unknown.
    _lastKnownServerTime =
        platform::trim(message[0]).empty() ? 0 : platform::readNumber(message[0]).value_or(NOT_A_NUMBER);
    _localReferenceInstant = _syndar.getScheduler().now();
    // Comes last, so that a listener asking for the server time already gets the new reading and
    // instant.
    fireTimeSync();
}

}  // namespace syndar
