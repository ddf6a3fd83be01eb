#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tessaro::server {

/// One app's way to the server, over a socket or over HTTP.
class Link {
public:
    /// Room to spare over the largest frame that the app sends: the friends check of a player with thousands of
    /// friends, or a long chat line pasted whole, each about 100 KB.
    static constexpr std::size_t MAXIMUM_FRAME_SIZE = std::size_t{256} << 10;

    /// A link whose reader has fallen this many bytes behind is closed.
    static constexpr std::size_t MAXIMUM_BACKLOG = std::size_t{4} << 20;

    virtual ~Link() = default;

    /// Neither calls the listener before it has returned, and on a closed link both do nothing.
    virtual void send(std::string_view frame) = 0;
    virtual void close() = 0;

    /// What an HTTP client names its link by. A socket needs no name, and has one only for the hello.
    [[nodiscard]] virtual const std::string& sessionID() const = 0;
};

class LinkListener {
public:
    virtual ~LinkListener() = default;

    virtual void linkOpened(std::shared_ptr<Link> link) = 0;

    /// `text` should be whole frames, back to back.
    virtual void linkReceived(Link& link, std::string_view text) = 0;

    /// Told once, whichever end closed it.
    virtual void linkClosed(Link& link) = 0;
};

}  // namespace tessaro::server
