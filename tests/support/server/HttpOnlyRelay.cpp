/*
 * Accepts links on a loopback port, holds back the first bytes of each until they show what it
 * speaks, then either joins it to the server or closes it. The constructor binds and listens
 * before it starts the thread, so the port is known and clients can queue up before the loop first
 * turns. That loop alone owns the links; other threads share just the stop flag and the two
 * counters with it, which are atomic for that reason. The destructor sets the flag and joins the
 * thread before it closes the listener, which the loop still polls until then.
 */
#include "support/server/HttpOnlyRelay.h"

#include <arpa/inet.h>
#include <array>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace support {

namespace {

// An idle loop wakes this often to look at the stop flag, so this is about how long the destructor
// waits for a quiet relay.
constexpr int POLL_INTERVAL_MS = 10;
/// Enough of a request to tell HTTP from the socket's first message.
constexpr std::size_t SNIFFED_BYTES = 4;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// One send may take just a part of the bytes, so this goes on from where it stopped. MSG_NOSIGNAL
// turns a write to a closed link into false, where SIGPIPE would by default end the whole test
// process.
bool sendAll(int socket, const char* bytes, std::size_t size) {
    while (size > 0) {
        const auto sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

/// One accepted link, and once it has shown itself to be HTTP, its link to the server.
struct Link {
    int client;
    // Stays -1 until the first bytes have been judged, and so also tells whether the link has one
    // slot in the poll list or two.
    int server = -1;
    std::string sniffed;
};

}  // namespace

HttpOnlyRelay::HttpOnlyRelay(std::uint16_t serverPort) : _serverPort(serverPort) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back into the same
    // address.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The relay cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&HttpOnlyRelay::run, this);
}

HttpOnlyRelay::~HttpOnlyRelay() {
    _isStopping = true;
    _thread.join();
    ::close(_listener);
}

void HttpOnlyRelay::run() {
    std::vector<Link> links;
    std::array<char, 1 << 16> buffer{};
    while (!_isStopping) {
        std::vector<pollfd> watched{{_listener, POLLIN, 0}};
        for (const auto& link : links) {
            watched.push_back({link.client, POLLIN, 0});
            if (link.server >= 0) {
                watched.push_back({link.server, POLLIN, 0});
            }
        }
        if (::poll(watched.data(), watched.size(), POLL_INTERVAL_MS) <= 0) {
            continue;
        }
        const auto isReady = [](const pollfd& entry) { return (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0; };
        // Slot 0 is the listener. The walk must take slots in the order in which they were pushed:
        // with a first link still undecided and a second one joined to the server, the first has
        // slot 1 and the second has 2 and 3.
        std::size_t slot = 1;
        for (auto link = links.begin(); link != links.end();) {
            const bool clientReady = isReady(watched[slot++]);
            // Read before the client's bytes are handled, because a server socket opened further
            // down has no slot in this round and must not use up the next link's.
            const bool serverReady = link->server >= 0 && isReady(watched[slot++]);
            bool isOpen = true;
            if (clientReady) {
                const auto received = ::recv(link->client, buffer.data(), buffer.size(), 0);
                if (received <= 0) {
                    isOpen = false;
                } else if (link->server >= 0) {
                    isOpen = sendAll(link->server, buffer.data(), static_cast<std::size_t>(received));
                } else {
                    link->sniffed.append(buffer.data(), static_cast<std::size_t>(received));
                    // The first bytes may come in pieces: "PO" leaves the link open and undecided,
                    // and a following "ST /" makes it "POST /", all of which is then passed on.
                    if (link->sniffed.size() >= SNIFFED_BYTES) {
                        if (link->sniffed.starts_with("POST") || link->sniffed.starts_with("GET ")) {
                            link->server = ::socket(AF_INET, SOCK_STREAM, 0);
                            const sockaddr_in server = loopback(_serverPort);
                            isOpen = ::connect(link->server, reinterpret_cast<const sockaddr*>(&server),
                                               sizeof server) == 0 &&
                                     sendAll(link->server, link->sniffed.data(), link->sniffed.size());
                            ++_relayed;
                        } else {
                            isOpen = false;
                            ++_refused;
                        }
                    }
                }
            }
            if (isOpen && serverReady) {
                const auto received = ::recv(link->server, buffer.data(), buffer.size(), 0);
                isOpen = received > 0 && sendAll(link->client, buffer.data(), static_cast<std::size_t>(received));
            }
            if (isOpen) {
                ++link;
                continue;
            }
            ::close(link->client);
            if (link->server >= 0) {
                ::close(link->server);
            }
            link = links.erase(link);
        }
        // New links are taken in after the walk, as they have no slot in this round's list.
        if ((watched[0].revents & POLLIN) != 0) {
            if (const int client = ::accept(_listener, nullptr, nullptr); client >= 0) {
                links.push_back({client});
            }
        }
    }
    for (const auto& link : links) {
        ::close(link.client);
        if (link.server >= 0) {
            ::close(link.server);
        }
    }
}

}  // namespace support
