#pragma once

#include "server/base/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tessaro::server {

class HttpHandler;
class LinkListener;
class OutputBudget;
struct NetLimits;

/// The real clock and the real network. It must outlive every timer and link that it has handed out.
class EventLoop : public Scheduler {
public:
    [[nodiscard]] static std::unique_ptr<EventLoop> create(const NetLimits& limits);

    /// Who is served, and what their unread output may take.
    struct Audience {
        LinkListener& links;
        HttpHandler& web;
        const OutputBudget& output;

        /// Called at the end of each turn of the loop, before what the turn wrote to the network leaves. False means
        /// that what the turn wrote to the database was lost; its answers are then dropped with their connections, and
        /// it is for this call to tell the log why.
        std::function<bool()> keepWrites;
    };

    /// Serves sockets and HTTP on one port, and returns "ADDRESS:PORT". Throws if the port cannot be had.
    virtual std::string listen(const std::string& address, std::uint16_t port, const Audience& audience) = 0;

    /// Returns after SIGTERM or SIGINT, once the background jobs under way have ended. What the end of a turn throws,
    /// as when the database can neither keep nor undo the turn's writes, is passed on once they have ended too, and
    /// the turn's answers never leave.
    virtual void runUntilSignalled() = 0;
};

}  // namespace tessaro::server
