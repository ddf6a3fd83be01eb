/*
 * Links the registry of message listeners to whichever connection the connection manager selects.
 * Outgoing requests are checked for a ready connection, counted, logged and written as a frame.
 * Incoming frames are counted, split into an id and arguments, and handed to the listeners of that
 * id. A selection moves the manager's own event listeners to the new connection, and a closed or
 * failed connection resets the counts and, by default, the registry.
 */
#include "syndar/MessageManager.h"

#include "platform/runtime/Text.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/hrx/Frame.h"
#include "syndar/hrx/LogForm.h"
#include "syndar/logger/Logger.h"

#include <algorithm>
#include <exception>

namespace syndar {

namespace {

std::string listForLog(std::string_view id, const std::vector<Argument>& arguments) {
    std::vector<std::string> texts;
    for (const auto& argument : logFormOf(id, arguments)) {
        texts.emplace_back(argument.text());
    }
    return texts.empty() ? "None." : platform::join(texts, ",");
}

// The predicate keeps a reference, so `function` must outlive it. A listener whose owner has ended
// equals nothing, itself included, so it is never found this way.
auto holds(const ListenerFunction& function) {
    return [&function](const MessageListener& listener) { return listener.getListenerFunction() == function; };
}

bool hasEnded(const MessageListener& listener) {
    return !listener.getListenerFunction().isAlive();
}

}  // namespace

MessageManager::MessageManager(Syndar& syndar)
    : _log(syndar.getLog()), _connectionManager(syndar.getConnectionManager()) {
    _connectionManager.addEventListener(ConnectionManagerEvent::SELECT_CONNECTION, this, &MessageManager::follow);
}

bool MessageManager::addMessageListener(std::string_view name, const ListenerFunction& listener,
                                        MessageListener::RoomIDs forRoomIDs) {
    if (hasMessageListener(name, listener)) {
        return false;
    }
    auto& listeners = _messageListeners[std::string(name)];
    // Ended listeners are swept out here because removal, which goes by equality, cannot match
    // them.
    std::erase_if(listeners, hasEnded);
    listeners.emplace_back(listener, std::move(forRoomIDs));
    return true;
}

bool MessageManager::removeMessageListener(std::string_view name, const ListenerFunction& listener) {
    const auto found = _messageListeners.find(name);
    if (found == _messageListeners.end() || std::erase_if(found->second, holds(listener)) == 0) {
        return false;
    }
    // An emptied list takes its name out of the map, which invalidates `found`.
    if (found->second.empty()) {
        _messageListeners.erase(found);
    }
    return true;
}

bool MessageManager::hasMessageListener(std::string_view name, const ListenerFunction& listener) const {
    const auto found = _messageListeners.find(name);
    return found != _messageListeners.end() && std::ranges::any_of(found->second, holds(listener));
}

std::vector<MessageListener> MessageManager::getMessageListeners(std::string_view name) const {
    std::vector<MessageListener> listeners;
    if (const auto found = _messageListeners.find(name); found != _messageListeners.end()) {
        std::ranges::remove_copy_if(found->second, std::back_inserter(listeners), hasEnded);
    }
    return listeners;
}

void MessageManager::notifyMessageListeners(const Message& message) {
    // Delivery runs over a copy, so listeners may register or unregister meanwhile. One added now
    // first hears the next message; one removed now is still called if its owner lives. An owner
    // that ends midway is skipped by the call itself.
    const auto listeners = getMessageListeners(message.name);
    if (listeners.empty()) {
        _log.warn("Message delivery failed. No listeners found. Message: ", message.name, ".");
    }
    for (const auto& listener : listeners) {
        listener.getListenerFunction()(message);
    }
}

// The choice of whether to remove listeners on disconnect is kept.
void MessageManager::dispose() {
    _log.info("[MESSAGE_MANAGER] Disposing resources.");
    cancelCallbacks();
    _messageListeners.clear();
    _currentConnection.reset();
    _numMessagesSent = 0;
    _numMessagesReceived = 0;
}

bool MessageManager::send(std::string_view id, const std::vector<Argument>& arguments) {
    if (!_connectionManager.isReady()) {
        _log.warn("[MESSAGE_MANAGER] Connection not ready. HRX not sent. Message: ", id,
                  ". Arguments: ", [&] { return listForLog(id, arguments); });
        return false;
    }
    const auto connection = _connectionManager.getActiveConnection();
    ++_numMessagesSent;
    // The log gets the log form of the arguments while the connection gets the arguments
    // themselves, so the two frames are built separately and must not be shared.
    _log.debug("[MESSAGE_MANAGER] HRX sent: ", [&] { return writeFrame(id, logFormOf(id, arguments)); });
    connection->send(writeFrame(id, arguments));
    return true;
}

void MessageManager::receive(const ConnectionEvent& event) {
    ++_numMessagesReceived;
    const std::string id = readFrameID(event.getHRX());
    const std::vector<std::string> arguments = readFrameArguments(event.getHRX());
    _log.debug("[MESSAGE_MANAGER] HRX received: ", [&] { return logFormOf(event.getHRX()); });
    // A listener's exception stops here, so it costs the remaining listeners this message but does
    // not reach the connection that raised the event.
    try {
        notifyMessageListeners({.name = id, .arguments = arguments});
    } catch (const std::exception& error) {
        _log.error("[MESSAGE_MANAGER] Could not handle message [", id, "]. ", error.what());
    }
}

void MessageManager::follow(const ConnectionManagerEvent& event) {
    // Leaving first keeps this manager on one connection at a time, so that frames from an earlier
    // one are neither counted nor delivered.
    leaveCurrentConnection();
    _currentConnection = event.getConnection();
    IConnection& connection = *event.getConnection();
    connection.addEventListener(ConnectionEvent::RECEIVE_HRX, this, &MessageManager::receive);
    for (const auto type : {ConnectionEvent::DISCONNECT, ConnectionEvent::CONNECT_FAILURE}) {
        connection.addEventListener(type, this, &MessageManager::cleanupAfterClosedConnection);
    }
}

void MessageManager::leaveCurrentConnection() {
    // The member is emptied before the lock is tried. It is a weak pointer, so a connection that
    // has already gone simply leaves nothing to unregister from.
    if (const auto connection = std::exchange(_currentConnection, {}).lock()) {
        connection->removeEventListeners(this);
    }
}

void MessageManager::cleanupAfterClosedConnection() {
    leaveCurrentConnection();
    _numMessagesSent = 0;
    _numMessagesReceived = 0;
    // The registry is shared, so clearing it also drops the library's own listeners, which have to
    // be added again for the next connection.
    if (_removeListenersOnDisconnect) {
        _messageListeners.clear();
        _log.info("[MESSAGE_MANAGER] Removing registered message listeners.");
    } else {
        _log.warn("[MESSAGE_MANAGER] Leaving message listeners registered. \n"
                  "Be sure to remove any unwanted message listeners manually.");
    }
}

}  // namespace syndar
