#pragma once

#include "support/server/HttpWire.h"
#include "support/server/RawConnection.h"
#include "support/server/Reply.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

using Texts = std::vector<std::string>;

struct WireFrame {
    /// The frame's id, or for a message the message's name.
    std::string name;
    Texts arguments;
};

inline constexpr const char* HELLO_FRAME = "<U><M>u65</M><L><A>Syndar</A><A>test</A><A>1.10.3</A></L></U>";

/// A frame as the app writes it.
[[nodiscard]] std::string frameText(const std::string& id, const Texts& arguments);

enum class Transport { Socket, Http };

/// Speaks HRX over a socket or over HTTP, with none of the product's code. What arrives waits in an inbox until it is
/// taken.
class WireClient {
public:
    /// Returns after the handshake.
    explicit WireClient(std::uint16_t port, Transport transport = Transport::Socket);

    void send(const std::string& id, const Texts& arguments);

    /// `pairs` are "key|value" texts.
    void sendToModule(const std::string& module, const std::string& name, Texts pairs = {});
    void sendToRoom(const std::string& room, const std::string& name, Texts pairs = {});

    /// Takes the oldest frame or message of that name, waiting for it if need be, and returns its arguments.
    Texts take(const std::string& name);
    Reply takeReply(const std::string& name) { return Reply(take(name).back()); }

    /// Waits until the server has dealt with all that was sent, and empties the inbox. Returns the names in it.
    Texts drain();

    /// Waits for one more frame, and returns its name.
    const std::string& receive();

    /// An attribute of the logged-in account, once all that is on its way has arrived.
    [[nodiscard]] std::string attribute(const std::string& name);

    /// Returns the status.
    std::string logIn(const std::string& userID, const std::string& password);

    [[nodiscard]] const std::string& clientID() const { return _clientID; }
    /// Only over a socket.
    [[nodiscard]] RawConnection& connection() { return _connection.value(); }

private:
    void write(std::string frames);
    void catchUp();

    std::optional<RawConnection> _connection;
    std::optional<HttpWire> _http;
    std::string _clientID;
    std::deque<WireFrame> _inbox;
    std::map<std::string, std::string> _attributes;
};

}  // namespace support
