#pragma once

#include "server/net/NetLimits.h"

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

    virtual ~Link() = default;

    /// Neither calls the listener before it has returned, and on a closed link both do nothing.
    virtual void send(std::string_view frame) = 0;
    virtual void close() = 0;

    /// What an HTTP client names its link by. A socket needs no name, and has one only for the hello.
    [[nodiscard]] virtual const std::string& sessionID() const = 0;

    /// Where the app is, as far as the server can tell. Empty if it cannot.
    [[nodiscard]] virtual const std::string& peerAddress() const = 0;

    /// A link whose reader has fallen this many bytes behind is closed. Until someone logs in on it, that is little.
    [[nodiscard]] std::size_t backlogLimit() const {
        return _isLoggedIn ? NetLimits::PLAYER_BACKLOG : NetLimits::GUEST_BACKLOG;
    }
    [[nodiscard]] bool isLoggedIn() const { return _isLoggedIn; }
    void setLoggedIn(bool isLoggedIn) { _isLoggedIn = isLoggedIn; }

private:
    bool _isLoggedIn = false;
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
