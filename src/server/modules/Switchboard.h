#pragma once

#include "server/base/Crowd.h"
#include "server/modules/Client.h"
#include "server/modules/Roster.h"
#include "server/net/Link.h"
#include "server/net/NetLimits.h"
#include "server/wire/Frame.h"

#include <map>
#include <memory>
#include <utility>

namespace tessaro::server {

/// Keeps the clients, greets them, drops the silent, the broken and those that do not log in, and hands every other
/// request to the module that has asked for it.
class Switchboard final : public LinkListener {
public:
    enum class Access { Anyone, LoggedIn };

    using FrameHandler = std::function<void(Client&, const Frame&)>;
    using MessageHandler = std::function<void(Client&, const ModuleMessage&)>;

    Switchboard(Scheduler& scheduler, const NetLimits& limits);

    /// A handler that throws costs the client its link.
    void onFrame(std::string_view id, FrameHandler handler);
    void onModuleMessage(std::string_view module, std::string_view name, Access access, MessageHandler handler);

    /// The client on which `account` is logged in, if there is one.
    [[nodiscard]] Client* clientOf(AccountID account) const;

    /// The same, but only if it has `game` open.
    [[nodiscard]] Client* clientIn(GameID game, AccountID account) const;

    /// Marks the client as one that the current turn of the event loop acts for, whether it is answered or not. A slow
    /// job that finishes in a later turn marks it again there.
    void actFor(Client& client);

    /// At the end of each turn of the event loop. Unless what the turn wrote to the database was kept, the links that
    /// it acted for are closed, so that their apps log in again and see what was kept.
    void endTurn(bool isKept);

    /// Closes the client's link at once, for a request that failed with nothing to tell the app so.
    void hangUp(Client& client);

    void linkOpened(std::shared_ptr<Link> link) override;
    void linkReceived(Link& link, std::string_view text) override;
    void linkClosed(Link& link) override;

private:
    struct Line {
        std::shared_ptr<Client> client;
        bool hasSaidHello = false;
        Timer silence;

        /// Held while nobody is logged in on the link.
        Crowd::Place guestPlace;
    };

    struct Route {
        Access access;
        MessageHandler handler;
    };

    /// Returns whether the frame was acted on, rather than ignored.
    bool handle(Line& line, const Frame& frame);

    void keepTime(Line& line, bool wasActedOn);
    void dropIfSilentFor(Line& line, Duration time);
    void awaitLogin(Line& line);
    void drop(Link& link);
    bool routeToModule(Client& client, const ModuleMessage& message) const;

    Scheduler& _scheduler;
    Duration _loginTime;
    Crowd _guests;
    Roster _roster;
    std::map<const Link*, Line> _lines;
    std::map<const Link*, std::weak_ptr<Client>> _actedForThisTurn;
    std::map<std::string, FrameHandler, std::less<>> _frameHandlers;
    std::map<std::pair<std::string, std::string>, Route> _routes;
    std::int64_t _linkCount = 0;
};

}  // namespace tessaro::server
