#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The far end of real TCP links on loopback, scripted by the test. Whatever waits runs the event loop meanwhile, and
/// fails the test if it waits in vain.
class LoopbackPeer {
public:
    using LinkID = std::size_t;

    struct Request {
        LinkID link = 0;
        /// The request line and the headers.
        std::string head;
        std::string body;

        /// The body's form fields, decoded.
        [[nodiscard]] std::map<std::string, std::string> form() const;
    };

    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] std::string url(std::string_view path = "/") const;

    /// Refuses every further link.
    void stopListening();

    /// Waits for the next link that this function has not yet returned.
    LinkID accept();

    /// Waits for the link's next zero-terminated message.
    std::string receiveMessage(LinkID link);

    /// Waits for the next whole HTTP request on any link.
    Request receiveRequest();

    /// Answers a request and closes its link.
    void respond(const Request& request, std::string_view body, int status = 200);

    void send(LinkID link, std::string_view bytes);
    void close(LinkID link);

    /// Waits for the other side to close the link, and returns what it sent that was not yet received.
    std::string awaitClose(LinkID link);

private:
    struct Link {
        int socket;
        std::string received;
        bool isClosedByOtherSide = false;
    };

    void poll();
    std::optional<Request> takeRequest();

    int _listener;
    int _port = 0;
    std::vector<Link> _links;
    LinkID _nextAccepted = 0;
};

}  // namespace support
