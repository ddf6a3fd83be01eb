#pragma once

#include "platform/events/Owner.h"
#include "syndar/MessageListener.h"
#include "syndar/hrx/Argument.h"
#include "syndar/hrx/HRX.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

class ConnectionEvent;
class ConnectionManager;
class ConnectionManagerEvent;
class IConnection;
class Logger;
class Syndar;

/// Frames outgoing requests, and delivers incoming messages to the listeners registered for their names. HRX ids and
/// the names of an application's messages share one registry, which every closed or failed connection empties.
class MessageManager final : public platform::Owner {
public:
    explicit MessageManager(Syndar& syndar);

    /// Each argument is an `Argument`, a vector of such, or `ModuleArguments`. While the connection is not ready the
    /// request is logged and dropped, and the result is false.
    template <class... Arguments>
    bool sendHRX(std::string_view id, const Arguments&... arguments) {
        std::vector<Argument> list;
        (appendArguments(list, arguments), ...);
        return send(id, list);
    }

    bool sendHRXObject(const HRX& request) { return sendHRX(request.method, request.args); }

    /// `addMessageListener("CHAT", {this, &Lobby::onChat})`. False when the function is registered for the name
    /// already. In a room id, the simple id "*" stands for every room under the qualifier.
    bool addMessageListener(std::string_view name, const ListenerFunction& listener,
                            MessageListener::RoomIDs forRoomIDs = std::nullopt);
    bool removeMessageListener(std::string_view name, const ListenerFunction& listener);
    [[nodiscard]] bool hasMessageListener(std::string_view name, const ListenerFunction& listener) const;

    void removeMessageListenersOnDisconnect(bool enabled) { _removeListenersOnDisconnect = enabled; }
    [[nodiscard]] bool getRemoveMessageListenersOnDisconnect() const { return _removeListenersOnDisconnect; }

    /// Counted since a connection last closed or failed.
    [[nodiscard]] int getNumMessagesSent() const { return _numMessagesSent; }
    [[nodiscard]] int getNumMessagesReceived() const { return _numMessagesReceived; }
    [[nodiscard]] int getTotalMessages() const { return _numMessagesSent + _numMessagesReceived; }

    // For the library's own use.

    /// A copy, which stays as it is while its listeners register and unregister.
    [[nodiscard]] std::vector<MessageListener> getMessageListeners(std::string_view name) const;
    /// What a listener throws ends the delivery and passes to the caller.
    void notifyMessageListeners(const Message& message);
    void dispose();

private:
    bool send(std::string_view id, const std::vector<Argument>& arguments);
    void receive(const ConnectionEvent& event);
    void follow(const ConnectionManagerEvent& event);
    void leaveCurrentConnection();
    void cleanupAfterClosedConnection();

    Logger& _log;
    ConnectionManager& _connectionManager;
    bool _removeListenersOnDisconnect = true;
    int _numMessagesSent = 0;
    int _numMessagesReceived = 0;
    std::weak_ptr<IConnection> _currentConnection;
    std::map<std::string, std::vector<MessageListener>, std::less<>> _messageListeners;
};

}  // namespace syndar
