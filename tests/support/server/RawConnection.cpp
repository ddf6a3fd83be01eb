/*
 * Wraps a blocking TCP socket with time limits and a buffer of bytes that have arrived but have
 * not been taken. The reading methods fill that buffer through readMore and cut their result off
 * its front, so bytes beyond it are kept for the next call and the methods can be mixed freely.
 */
#include "support/server/RawConnection.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace support {

namespace {

// A send or recv that runs into the socket's time limit fails with EAGAIN. This must follow the
// call directly, before anything else can change errno; other failures are left to the caller.
void throwIfTimedOut(ssize_t result) {
    if (result < 0 && errno == EAGAIN) {
        throw std::runtime_error("the server has kept us waiting");
    }
}

}  // namespace

RawConnection::RawConnection(std::uint16_t port, const char* source)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 30};
    const int on = 1;
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Sends small writes at once, without holding them back until earlier ones are acknowledged.
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The port stays 0, so the kernel picks one on the given source address.
    sockaddr_in from{.sin_family = AF_INET};
    const bool isBound =
        source == nullptr || (inet_pton(AF_INET, source, &from.sin_addr) == 1 &&
                              bind(_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0);
    if (!isBound || connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The error is saved first because close may overwrite errno. The socket is closed here
        // since the destructor does not run for a constructor that throws.
        const int error = errno;
        close(_socket);
        throw std::system_error(error, std::generic_category(), "connect");
    }
}

RawConnection::~RawConnection() {
    close(_socket);
}

bool RawConnection::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        throwIfTimedOut(count);
        if (count < 0) {
            return false;
        }
        bytes.remove_prefix(count);
    }
    return true;
}

std::string RawConnection::readUntil(std::string_view end) {
    while (_unread.find(end) == std::string::npos) {
        if (!readMore()) {
            throw std::runtime_error("the server has closed the connection");
        }
    }
    // With "ab;cd" waiting and ";" as the end, this returns "ab" and leaves "cd".
    std::string text = _unread.substr(0, _unread.find(end));
    _unread.erase(0, text.size() + end.size());
    return text;
}

std::string RawConnection::read(std::size_t count) {
    while (_unread.size() < count) {
        if (!readMore()) {
            throw std::runtime_error("the server has closed the connection");
        }
    }
    std::string bytes = _unread.substr(0, count);
    _unread.erase(0, count);
    return bytes;
}

std::string RawConnection::readToEnd() {
    while (readMore()) {
    }
    return std::exchange(_unread, {});
}

bool RawConnection::readMore() {
    std::array<char, 1 << 16> chunk;
    const auto count = recv(_socket, chunk.data(), chunk.size(), 0);
    throwIfTimedOut(count);
    // A failed recv gives -1, which as a size would be enormous, so it counts as no bytes here.
    _unread.append(chunk.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

}  // namespace support
