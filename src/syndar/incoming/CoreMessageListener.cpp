/*
 * Gathers the handler tables into one map by message id and registers a single method for all
 * those ids, which picks the row by the message's name, checks the argument count and runs the
 * handler.
 */
#include "syndar/incoming/CoreMessageListener.h"

#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"

namespace syndar {

CoreMessageListener::CoreMessageListener(Syndar& syndar) : _syndar(syndar) {
    for (const auto table : {sessionHandlers, mirrorHandlers, resultHandlers}) {
        for (const auto& handler : table()) {
            // `emplace` keeps the first row when an id occurs twice.
            _handlers.emplace(handler.id, handler);
        }
    }
    registerCoreListeners();
    syndar.getConnectionManager().addEventListener(ConnectionManagerEvent::SELECT_CONNECTION, this,
                                                   &CoreMessageListener::selectConnectionListener);
}

void CoreMessageListener::registerCoreListeners() {
    for (const auto& [id, handler] : _handlers) {
        _syndar.getMessageManager().addMessageListener(id, {this, &CoreMessageListener::handle});
    }
}

void CoreMessageListener::selectConnectionListener() {
    // Registration is repeated only when the manager is set to drop listeners on disconnect.
    if (_syndar.getMessageManager().getRemoveMessageListenersOnDisconnect()) {
        registerCoreListeners();
    }
}

void CoreMessageListener::handle(const Message& message) {
    const MessageHandler& handler = _handlers.at(message.name);
    // Must precede the handler, which indexes the arguments unchecked.
    message.require(handler.argumentCount);
    handler.handle(_syndar, message);
}

}  // namespace syndar
