/*
 * Stands in for a transport: what the client sends is parsed and kept for `takeSent`, and what the
 * test feeds in is announced through the same connection events, all within the call.
 */
#include "support/syndar/ScriptedConnection.h"

#include "syndar/connections/ConnectionType.h"
#include "syndar/hrx/Frame.h"

#include <utility>

namespace support {

using syndar::ConnectionEvent;

ScriptedConnection::ScriptedConnection(std::string_view host)
    : Connection(host, DEFAULT_PORT, syndar::ConnectionType::XMLSOCKET) {}

void ScriptedConnection::send(std::string_view data) {
    const auto element = platform::XmlElement::parse(data);
    Frame frame = syndar::readFrameArguments(element);
    frame.insert(frame.begin(), syndar::readFrameID(element));
    _sent.push_back(std::move(frame));
    announce(ConnectionEvent::SEND_DATA, {.data = std::string(data)});
}

// The frame needs at least its id, since the first text becomes the id and the rest the arguments.
void ScriptedConnection::receive(const Frame& frame) {
    receiveText(syndar::writeFrame(frame.front(), {frame.begin() + 1, frame.end()}));
}

void ScriptedConnection::receiveText(std::string_view text) {
    // Noted before the first event, because a listener to the raw data may end this attempt, and
    // the parsed frame must then not be announced.
    const Attempt receiver = attempt();
    announce(ConnectionEvent::RECEIVE_DATA, {.data = std::string(text)});
    if (auto frame = platform::XmlElement::parse(text); syndar::isFrame(frame) && isCurrent(receiver)) {
        announce(ConnectionEvent::RECEIVE_HRX, {.hrx = std::move(frame)});
    }
}

void ScriptedConnection::completeHandshake(const std::string& clientID) {
    // Cleared before the server speaks, so anything the client sends in answer to these frames is
    // still there for `takeSent`.
    _sent.clear();
    receive({"u66", "Scripted 1.0", "session-" + clientID, "1.10.3", "true"});
    receive({"u29", clientID});
    receive({"u63"});
}

void ScriptedConnection::closeFromServer() {
    endByServer("Closed by the script.");
}

Frames ScriptedConnection::takeSent() {
    return std::exchange(_sent, {});
}

void ScriptedConnection::open() {
    beginHandshake();
}

}  // namespace support
