#pragma once

#include "server/base/Scheduler.h"

#include <cstddef>

namespace tessaro::server {

/// What the network may take, so that no peer, nor a crowd of them, can starve the others. The settable ones are
/// server options.
struct NetLimits {
    /// HTTP requests whose bytes are still arriving, and the bodies that they have announced between them. Past
    /// either, the oldest of them is cut off.
    static constexpr std::size_t UNFINISHED_REQUESTS = 64;
    static constexpr std::size_t UNFINISHED_BODIES = std::size_t{64} << 20;

    /// The unread output that one link may leave, before and after its login.
    static constexpr std::size_t GUEST_BACKLOG = std::size_t{256} << 10;
    static constexpr std::size_t PLAYER_BACKLOG = std::size_t{4} << 20;

    /// The unread output of all links and HTTP connections together. Past it, the largest backlog is cut off.
    std::size_t unreadOutput = std::size_t{256} << 20;

    /// Connections that have not logged in, and those that have yet to say which protocol they speak, each. Past it,
    /// the oldest is closed. It is kept below half the descriptors that the process may open.
    std::size_t guests = 1000;

    /// HTTP connections kept open between one request and the next. Each player over HTTP keeps one or two, so this
    /// is larger than the crowd of those that have sent nothing. Past it, the oldest is closed, and its client opens
    /// another when it next asks.
    std::size_t idleConnections = 8000;

    /// How long a link that has not logged in may go without a request that the server acts on.
    Duration loginTime = std::chrono::seconds(30);
};

}  // namespace tessaro::server
