#include "server/modules/Switchboard.h"

#include "server/Options.h"
#include "server/base/Log.h"
#include "server/base/Refusal.h"

namespace tessaro::server {

namespace {

using namespace std::chrono_literals;

constexpr Duration HELLO_TIMEOUT = 10s;
constexpr Duration SILENCE_TIMEOUT = 60s;

constexpr std::string_view HRX_VERSION = "1.10.3";
constexpr std::string_view COMPATIBLE_VERSIONS = "1.10.";

void greet(const Client& client, const Frame& hello) {
    if (hello.id != Hrx::CLIENT_HELLO) {
        throw BadInput("the first frame is no hello");
    }
    const bool isCompatible = hello.argument(2).starts_with(COMPATIBLE_VERSIONS);
    client.send(Hrx::SERVER_HELLO,
                {Options::version(), client.link().sessionID(), HRX_VERSION, isCompatible ? "true" : "false"});
    client.send(Hrx::CLIENT_METADATA, {client.id()});
    client.send(Hrx::CLIENT_READY);
}

/// The heartbeat. A client can reach nobody but itself.
bool echo(Client& client, const Frame& frame) {
    enum Argument { NAME, RECIPIENTS, FILTER, FIRST_OF_MESSAGE };
    if (frame.argument(RECIPIENTS) != client.id()) {
        client.note("ignored a message to another client");
        return false;
    }
    std::vector<std::string_view> arguments{frame.argument(NAME), Hrx::TO_CLIENTS, client.id(), ""};
    for (std::size_t index = FIRST_OF_MESSAGE; index < frame.arguments.size(); ++index) {
        arguments.push_back(frame.arguments[index]);
    }
    client.send(Hrx::RECEIVE_MESSAGE, arguments);
    return true;
}

/// Input that no working app sends, or a request turned down, as against a fault of the server, such as a store that
/// cannot be read.
bool isCausedByPeer(const std::exception& error) {
    return dynamic_cast<const BadInput*>(&error) != nullptr || dynamic_cast<const Refusal*>(&error) != nullptr;
}

/// The app reports its ping after each heartbeat. It needs no answer, and is not worth a line in the log.
bool isPingReport(const Frame& frame) {
    constexpr std::size_t ATTRIBUTE_NAME = 2;
    return frame.id == Hrx::SET_CLIENT_ATTR && frame.argument(ATTRIBUTE_NAME) == "_PING";
}

}  // namespace

Switchboard::Switchboard(Scheduler& scheduler, const NetLimits& limits)
    : _scheduler(scheduler), _loginTime(limits.loginTime), _guests(limits.guests) {}

void Switchboard::onFrame(std::string_view id, FrameHandler handler) {
    _frameHandlers.emplace(id, std::move(handler));
}

void Switchboard::onModuleMessage(std::string_view module, std::string_view name, Access access,
                                  MessageHandler handler) {
    _routes.emplace(std::pair(std::string(module), std::string(name)), Route{access, std::move(handler)});
}

Client* Switchboard::clientOf(AccountID account) const {
    return _roster.find(account);
}

Client* Switchboard::clientIn(GameID game, AccountID account) const {
    Client* const client = clientOf(account);
    return client != nullptr && client->isIn(game) ? client : nullptr;
}

void Switchboard::actFor(Client& client) {
    _actedForThisTurn.insert_or_assign(&client.link(), client.weak_from_this());
}

// Many requests get no answer, such as a password change or a push token, and the app takes them as done. A lost link
// is all that can tell it otherwise.
void Switchboard::endTurn(bool isKept) {
    for (const auto& [link, client] : std::exchange(_actedForThisTurn, {})) {
        if (const auto present = client.lock(); present && !isKept) {
            drop(present->link());
        }
    }
}

void Switchboard::hangUp(Client& client) {
    drop(client.link());
}

void Switchboard::linkOpened(std::shared_ptr<Link> link) {
    Line& line = _lines[link.get()];
    line.client = std::make_shared<Client>(std::move(link), std::to_string(++_linkCount), _roster);
    dropIfSilentFor(line, HELLO_TIMEOUT);
    keepTime(line, false);
}

// A handler may drop the link before it returns, and its line with it. So the client is held here, and the line is
// looked for afresh after each frame: once it has gone, the rest of the batch is not acted on.
void Switchboard::linkReceived(Link& link, std::string_view text) {
    const std::shared_ptr<Client> client = _lines.at(&link).client;
    try {
        bool wasActedOn = false;
        for (const Frame& frame : readFrames(text, Link::MAXIMUM_FRAME_SIZE)) {
            const auto line = _lines.find(&link);
            if (line == _lines.end()) {
                return;
            }
            wasActedOn = handle(line->second, frame) || wasActedOn;
        }
        const auto line = _lines.find(&link);
        if (line == _lines.end()) {
            return;
        }
        if (wasActedOn) {
            actFor(*client);
        }
        keepTime(line->second, wasActedOn);
    } catch (const std::exception& error) {
        // The server's own faults are written apart from what peers bring on themselves, so that no flood of the one
        // hides the other.
        if (isCausedByPeer(error)) {
            client->note(std::string("dropped: ") + error.what());
        } else {
            logLine("client " + client->id() + ": dropped, as the server failed its request: " + error.what());
        }
        drop(link);
    }
}

// Told twice for a link that the server drops: once as it drops it, and again when the link has closed.
void Switchboard::linkClosed(Link& link) {
    if (const auto found = _lines.find(&link); found != _lines.end()) {
        const Client& client = *found->second.client;
        _roster.leave(client.account(), client);
        _lines.erase(found);
    }
    _actedForThisTurn.erase(&link);
}

bool Switchboard::handle(Line& line, const Frame& frame) {
    Client& client = *line.client;
    if (!std::exchange(line.hasSaidHello, true)) {
        greet(client, frame);
        return true;
    }
    if (frame.id == Hrx::SEND_MESSAGE_TO_CLIENTS) {
        return echo(client, frame);
    }
    if (frame.id == Hrx::SEND_SERVERMODULE_MESSAGE) {
        return routeToModule(client, ModuleMessage(frame));
    }
    if (const auto handler = _frameHandlers.find(frame.id); handler != _frameHandlers.end()) {
        handler->second(client, frame);
        return true;
    }
    if (!isPingReport(frame)) {
        client.note("ignored " + frame.id);
    }
    return false;
}

// A link on which nobody has logged in holds one of a bounded number of places, and must keep asking for something
// that the server does; the app's heartbeat does, so that a player may take their time over the login page.
void Switchboard::keepTime(Line& line, bool wasActedOn) {
    if (line.client->account() != NOBODY) {
        line.guestPlace.reset();
        dropIfSilentFor(line, SILENCE_TIMEOUT);
        return;
    }
    if (!line.guestPlace) {
        line.guestPlace = _guests.enter([this, &link = line.client->link()] {
            const auto found = _lines.find(&link);
            if (found != _lines.end() && found->second.client->account() == NOBODY) {
                found->second.client->note("dropped: too many links have not logged in");
                drop(link);
            }
        });
    }
    if (wasActedOn) {
        awaitLogin(line);
    }
}

void Switchboard::dropIfSilentFor(Line& line, Duration time) {
    line.silence = _scheduler.after(time, [this, &link = line.client->link()] { drop(link); });
}

void Switchboard::awaitLogin(Line& line) {
    line.silence = _scheduler.after(_loginTime, [this, &line] {
        if (line.client->account() != NOBODY) {
            keepTime(line, false);
        } else {
            line.client->note("dropped: no login in time");
            drop(line.client->link());
        }
    });
}

// The client is forgotten at once, so that nobody is matched with it while its link is closing.
void Switchboard::drop(Link& link) {
    link.close();
    linkClosed(link);
}

bool Switchboard::routeToModule(Client& client, const ModuleMessage& message) const {
    const auto route = _routes.find({message.target(), message.name()});
    if (route == _routes.end()) {
        client.note("ignored " + message.name() + " for " + message.target());
        return false;
    }
    if (route->second.access == Access::LoggedIn && client.account() == NOBODY) {
        client.note("ignored " + message.name() + ", which needs a login");
        return false;
    }
    route->second.handler(client, message);
    return true;
}

}  // namespace tessaro::server
