#pragma once

#include "syndar/connections/Connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A message id followed by its arguments: `{"u4", "lobby", ""}`.
using Frame = std::vector<std::string>;
using Frames = std::vector<Frame>;

/// A connection without a network, on which the test plays the server. It opens at once, and everything it is fed is
/// handled before the call returns.
class ScriptedConnection final : public syndar::Connection {
public:
    explicit ScriptedConnection(std::string_view host = "scripted.test");

    void send(std::string_view data) override;

    void receive(const Frame& frame);
    /// Text that is not a `U` element is dropped, as a transport would.
    void receiveText(std::string_view text);
    /// Sends the server's hello, the client's id and the ready message, and forgets what was sent before.
    void completeHandshake(const std::string& clientID = "1");
    /// Before the handshake is complete, this fails the attempt.
    void closeFromServer();

    /// What was sent since the last call, the hello included.
    Frames takeSent();

private:
    void open() override;

    Frames _sent;
};

}  // namespace support
