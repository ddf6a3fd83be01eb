/*
 * Acts as the far end of TCP links, with a non-blocking listener on loopback and a vector of
 * accepted links whose index is the LinkID. The receiving functions repeat a condition through
 * await(), and each try calls poll(), which accepts new links and appends arrived bytes to
 * `received`. Complete messages or requests are then cut from the front of that text, and the rest
 * waits for a later call. Closed links stay in the vector, so that IDs keep their meaning.
 */
#include "support/platform/LoopbackPeer.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "support/platform/WaitUntil.h"

#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace support {

namespace {

constexpr int NO_SOCKET = -1;

void await(const char* what, const std::function<bool()>& condition) {
    if (!waitUntil(condition)) {
        throw std::runtime_error(std::string("The peer waited in vain for ") + what);
    }
}

// Marks the socket as gone while closing it, so a second call does nothing and cannot hit a
// descriptor number that has been reused since.
void closeSocket(int& socket) {
    if (socket != NO_SOCKET) {
        ::close(std::exchange(socket, NO_SOCKET));
    }
}

std::string percentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%') {
            // For "%41" this reads "41" as hexadecimal and adds "A"; the index then skips both
            // digits. Digits that are missing or not hexadecimal make stoi throw.
            decoded += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
            index += 2;
        } else {
            decoded += text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

// Lower case on both sides finds the header however it is written. Without the header, or a number
// after it, the body counts as empty.
std::size_t contentLengthOf(std::string_view head) {
    const auto around = platform::split(platform::toLower(head), "content-length:");
    return around.size() < 2 ? 0 : static_cast<std::size_t>(platform::readLeadingInt(around[1]).value_or(0));
}

}  // namespace

std::map<std::string, std::string> LoopbackPeer::Request::form() const {
    std::map<std::string, std::string> fields;
    // Splitting comes before decoding, so an encoded separator stays inside its value: "a=1%262"
    // gives "1&2" for "a". For a repeated name the last value wins.
    for (const auto& field : platform::split(body, "&")) {
        const auto sides = platform::split(field, "=");
        fields[percentDecoded(sides.front())] = percentDecoded(sides.back());
    }
    return fields;
}

LoopbackPeer::LoopbackPeer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname() then reads
    // back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::runtime_error("The peer cannot listen");
    }
    _port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    stopListening();
    for (auto& link : _links) {
        closeSocket(link.socket);
    }
}

std::string LoopbackPeer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackPeer::stopListening() {
    closeSocket(_listener);
}

LoopbackPeer::LinkID LoopbackPeer::accept() {
    await("a link", [this] {
        poll();
        // Links are handed out in order of arrival, each once, even if poll() took in several at a
        // time.
        return _nextAccepted < _links.size();
    });
    return _nextAccepted++;
}

std::string LoopbackPeer::receiveMessage(LinkID link) {
    await("a message", [&] {
        poll();
        return _links.at(link).received.find('\0') != std::string::npos;
    });
    // Looked up only after the wait, since poll() may grow the vector and move its links.
    std::string& received = _links[link].received;
    std::string message = received.substr(0, received.find('\0'));
    // The extra one removes the closing zero byte: "ab\0cd" returns "ab" and leaves "cd".
    received.erase(0, message.size() + 1);
    return message;
}

LoopbackPeer::Request LoopbackPeer::receiveRequest() {
    std::optional<Request> request;
    await("a request", [&] {
        poll();
        request = takeRequest();
        return request.has_value();
    });
    return *request;
}

void LoopbackPeer::respond(const Request& request, std::string_view body, int status) {
    send(request.link, "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nConnection: close\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + std::string(body));
    close(request.link);
}

void LoopbackPeer::send(LinkID link, std::string_view bytes) {
    await("room to send", [&] {
        // MSG_NOSIGNAL turns a write to a broken link into an error instead of a signal that would
        // end the test program.
        const auto sent = ::send(_links.at(link).socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            // A full send buffer means another try, while any other error ends the wait.
            return errno != EAGAIN;
        }
        // A send may take only part: if 4 of 10 bytes go out, the next try starts at the fifth.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        return bytes.empty();
    });
}

void LoopbackPeer::close(LinkID link) {
    // Closing with unread bytes would reset the link, and could take what was just sent with it.
    poll();
    closeSocket(_links.at(link).socket);
}

std::string LoopbackPeer::awaitClose(LinkID link) {
    await("a close", [&] {
        poll();
        return _links.at(link).isClosedByOtherSide;
    });
    return std::exchange(_links[link].received, {});
}

void LoopbackPeer::poll() {
    // After stopListening() the accept fails at once, and the existing links are still read below.
    for (int socket = 0; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        _links.push_back({socket});
    }
    std::array<char, 16384> buffer{};
    for (auto& link : _links) {
        while (link.socket != NO_SOCKET && !link.isClosedByOtherSide) {
            const auto count = recv(link.socket, buffer.data(), buffer.size(), 0);
            if (count <= 0) {
                // Zero bytes mean that the other side has finished, and EAGAIN only that nothing
                // has arrived yet. Other errors count as closed.
                link.isClosedByOtherSide = count == 0 || errno != EAGAIN;
                break;
            }
            link.received.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
}

std::optional<LoopbackPeer::Request> LoopbackPeer::takeRequest() {
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    for (LinkID link = 0; link < _links.size(); ++link) {
        std::string& received = _links[link].received;
        const auto headSize = received.find(END_OF_HEAD);
        if (headSize == std::string::npos) {
            continue;
        }
        const std::string head = received.substr(0, headSize);
        const auto bodyStart = headSize + END_OF_HEAD.size();
        const auto bodySize = contentLengthOf(head);
        // Nothing is removed until the whole body is there. A head of 40 bytes, the 4 that end it
        // and a content length of 5 need 49 bytes.
        if (received.size() >= bodyStart + bodySize) {
            Request request{link, head, received.substr(bodyStart, bodySize)};
            received.erase(0, bodyStart + bodySize);
            return request;
        }
    }
    return std::nullopt;
}

}  // namespace support
