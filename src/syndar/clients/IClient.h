#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/attributes/AttributeCollection.h"
#include "syndar/clients/ClientClass.h"
#include "syndar/connections/ConnectionState.h"
#include "syndar/hrx/Argument.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace syndar {

class ClientManager;
class UserAccount;

/// One client of the server: the library's own `Client`, or a custom client that an application puts in its place.
/// Dispatches `ClientEvent`, `AttributeEvent`, and the `LOGIN` and `LOGOFF` of `AccountEvent`.
class IClient {
public:
    IClient() = default;
    IClient(const IClient&) = delete;
    IClient& operator=(const IClient&) = delete;
    virtual ~IClient() = default;

    [[nodiscard]] virtual const std::string& getClientID() const = 0;
    [[nodiscard]] virtual bool isSelf() const = 0;
    [[nodiscard]] virtual bool isAdmin() const = 0;
    [[nodiscard]] virtual ConnectionState getConnectionState() const = 0;
    /// Null when the client is not logged in.
    [[nodiscard]] virtual std::shared_ptr<UserAccount> getAccount() const = 0;
    /// Null once the facade is gone.
    [[nodiscard]] virtual ClientManager* getClientManager() const = 0;
    [[nodiscard]] virtual std::string toString() const = 0;

    [[nodiscard]] virtual OptionalText getIP() const = 0;
    /// In milliseconds on the server's clock; NaN when unknown.
    [[nodiscard]] virtual double getConnectTime() const = 0;
    /// In milliseconds; NaN when unknown.
    [[nodiscard]] virtual double getTimeOnline() const = 0;
    /// The round trip of the client's last heartbeat in milliseconds; -1 when unknown.
    [[nodiscard]] virtual int getPing() const = 0;

    /// Complete for an observed client; for any other, only the rooms that the room manager knows.
    [[nodiscard]] virtual std::vector<std::string> getOccupiedRoomIDs() const = 0;
    [[nodiscard]] virtual std::vector<std::string> getObservedRoomIDs() const = 0;
    [[nodiscard]] virtual bool isInRoom(const std::string& roomID) const = 0;
    [[nodiscard]] virtual bool isObservingRoom(const std::string& roomID) const = 0;

    [[nodiscard]] virtual OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const = 0;
    [[nodiscard]] virtual AttributeMap getAttributes() const = 0;
    [[nodiscard]] virtual ScopedAttributeMap getAttributesByScope() const = 0;
    [[nodiscard]] virtual AttributeMap getAttributesByScope(const std::string& scope) const = 0;
    /// The self client takes the value at once unless the server is to evaluate it. Throws `Error` for
    /// a name, value or scope that `Validator` refuses.
    virtual void setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope = {},
                              bool shared = true, bool evaluate = false) = 0;
    virtual void deleteAttribute(const std::string& name, const OptionalText& scope = {}) = 0;

    /// Registers the classes and tells everyone to represent this client by the first of them that they know. Throws
    /// `Error` unless this is the self client.
    virtual void setClientClass(const OptionalText& scope, const ClientClass& clientClass,
                                const std::vector<ClientClass>& fallbackClasses = {}) = 0;

    virtual void sendMessage(const std::string& messageName, const std::vector<Argument>& arguments = {}) = 0;
    virtual void observe() = 0;
    virtual void stopObserving() = 0;
    virtual void kick() = 0;
    /// The unit of the duration is the server's.
    virtual void ban(int duration, const std::string& reason = "") = 0;

    /// The source of this client's events. The four operations below are its own.
    [[nodiscard]] virtual platform::EventDispatcher& events() = 0;

    template <class... Arguments>
    void addEventListener(Arguments&&... arguments) {
        events().addEventListener(std::forward<Arguments>(arguments)...);
    }

    template <class... Arguments>
    void removeEventListener(Arguments&&... arguments) {
        events().removeEventListener(std::forward<Arguments>(arguments)...);
    }

    template <class E>
    [[nodiscard]] bool hasEventListener(platform::EventType<E> type) {
        return events().hasEventListener(type);
    }

    void dispatchEvent(const platform::Event& event) { events().dispatchEvent(event); }
};

}  // namespace syndar
