/*
 * Carries the session over one lasting text socket, where each data event is expected to hold a
 * single frame. `open` connects the socket, `onSocketConnect` begins the handshake, and
 * `onSocketData` announces what arrives. A close or an error of the socket ends the link through
 * `endByServer`. Nothing is queued: a message sent while the socket is not open is logged and
 * dropped.
 */
#include "syndar/connections/XMLSocketConnection.h"

#include "platform/runtime/Trace.h"
#include "syndar/connections/ConnectionType.h"
#include "syndar/hrx/Frame.h"
#include "syndar/logger/Logger.h"

#include <cstdint>
#include <utility>

namespace syndar {

using platform::TextSocketEvent;

XMLSocketConnection::XMLSocketConnection(std::string_view host, int port)
    : Connection(host, port, ConnectionType::XMLSOCKET) {
    _socket.addEventListener(TextSocketEvent::CONNECT, this, &XMLSocketConnection::onSocketConnect);
    _socket.addEventListener(TextSocketEvent::DATA, this, &XMLSocketConnection::onSocketData);
    _socket.addEventListener(TextSocketEvent::CLOSE, this,
                             [this] { endByServer("Server closed connection before READY state was achieved."); });
    _socket.addEventListener(TextSocketEvent::IO_ERROR, this,
                             [this](const TextSocketEvent& event) { endByServer(event.text); });
}

void XMLSocketConnection::send(std::string_view data) {
    if (!_socket.isConnected()) {
        log().warn("[XMLSOCKET_CONNECTION] ", *this, " Socket is not open. Message not sent.");
        return;
    }
    const auto alive = keepAlive();
    announce(ConnectionEvent::SEND_DATA, {.data = std::string(data)});
    // If a listener has ended the link, the socket is closed or still opening, and drops the frame.
    _socket.send(data);
}

void XMLSocketConnection::dispose() {
    Connection::dispose();
    _socket.close();
    platform::trace("[XMLSOCKET_CONNECTION] Disposal complete.");
}

void XMLSocketConnection::open() {
    // Port numbers fit in 16 bits, so 65535 passes while 65536 and -1 do not. A bad address ends
    // the attempt in the same way as an error of the socket.
    if (getHost().empty() || !std::in_range<std::uint16_t>(getPort())) {
        endByServer(concatenate("Cannot open a socket to host [", getHost(), "], port [", getPort(), "]."));
    } else {
        _socket.connect(getHost(), getPort());
    }
}

void XMLSocketConnection::deactivateConnection() {
    _socket.close();
    Connection::deactivateConnection();
}

void XMLSocketConnection::onSocketConnect() {
    const Attempt opened = attempt();
    log().debug(*this, " Socket connected.");
    // A listener of the log may have closed or restarted the link, and the handshake must not
    // begin for an attempt that is over.
    if (isCurrent(opened)) {
        beginHandshake();
    }
}

void XMLSocketConnection::onSocketData(const TextSocketEvent& event) {
    const Attempt receiver = attempt();
    announce(ConnectionEvent::RECEIVE_DATA, {.data = event.text});
    if (!isCurrent(receiver)) {
        return;
    }
    if (auto frame = platform::XmlElement::parse(event.text); isFrame(frame)) {
        announce(ConnectionEvent::RECEIVE_HRX, {.hrx = std::move(frame)});
    } else {
        // Unlike the HTTP transport, this one only logs a bad message and keeps the link, even
        // before it is ready.
        log().error("[XMLSOCKET_CONNECTION] Received invalid message (not HRX or malformed HRX): ", event.text);
    }
}

}  // namespace syndar
