#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/connections/ConnectionEvent.h"

#include <string>
#include <string_view>

namespace syndar {

class Syndar;

/// One way of reaching the server: one host, one port, one transport. It dispatches `ConnectionEvent`s, is held by
/// `shared_ptr`, and must be given to a connection manager before it connects.
class IConnection : public platform::EventDispatcher {
public:
    [[nodiscard]] virtual const std::string& getRequestedHost() const = 0;
    /// Throws `RangeError` for an illegal port, after it has taken the host.
    virtual void setServer(std::string_view host, int port) = 0;
    virtual void setSyndar(Syndar& syndar) = 0;
    virtual void send(std::string_view data) = 0;
    /// Starts an attempt, after ending whatever is running.
    virtual void connect() = 0;
    [[nodiscard]] virtual std::string toString() const = 0;
    /// A `ConnectionType`.
    [[nodiscard]] virtual std::string_view getType() const = 0;
    /// Whether a round of attempts should start with this connection: false once it has failed by itself.
    [[nodiscard]] virtual bool isValid() const = 0;
    /// Makes the address that the server has assigned for the requested host, if any, the host in use.
    virtual void applyAffinity() = 0;
    [[nodiscard]] virtual int getPort() const = 0;
    [[nodiscard]] virtual bool isReady() const = 0;
    virtual void disconnect() = 0;
    /// The host in use.
    [[nodiscard]] virtual const std::string& getHost() const = 0;
    /// Lets go of the link and the facade, without events.
    virtual void dispose() = 0;
};

}  // namespace syndar
