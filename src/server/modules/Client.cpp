/*
 * Keeps the login, room and last sent attributes of one link, and turns changes to them into
 * frames for the app. Logging in stores the attributes that later updates are compared with, and
 * logging off leaves the room first. Notes and slow jobs are capped for each client.
 */
#include "server/modules/Client.h"

#include "server/base/Log.h"
#include "server/modules/Roster.h"
#include "server/net/Link.h"
#include "server/wire/Frame.h"
#include "server/wire/GameWire.h"

#include <utility>

namespace tessaro::server {

namespace {

constexpr int MAXIMUM_NOTES = 20;
constexpr long MAXIMUM_JOBS = 4;

}  // namespace

Client::Client(std::shared_ptr<Link> link, std::string id, Roster& roster)
    : _link(std::move(link)), _id(std::move(id)), _roster(roster) {}

void Client::send(std::string_view frameID, const std::vector<std::string_view>& arguments) const {
    _link->send(writeFrame(frameID, arguments));
}

void Client::tell(std::string_view name, std::string_view text) const {
    send(Hrx::RECEIVE_MESSAGE, {name, Hrx::TO_CLIENTS, "", "", text});
}

void Client::note(const std::string& text, std::source_location where) {
    if (_noteCount < MAXIMUM_NOTES) {
        ++_noteCount;
        logLine("client " + _id + ": " + text, where);
    }
}

void Client::noteOnce(std::string_view text, std::source_location where) {
    // A text is remembered even if the cap on notes then keeps it out of the log.
    if (_notedOnce.emplace(text).second) {
        note(std::string(text), where);
    }
}

void Client::logIn(const Account& account, Day today) {
    _account = account.id;
    _userID = account.userID;
    _link->setLoggedIn(true);
    _roster.enter(_account, *this);
    _attributes = attributesOf(account, today);
    send(Hrx::LOGGED_IN, {_id, _userID, attributeText(_attributes)});
}

void Client::logOff() {
    leaveRoom();
    _roster.leave(std::exchange(_account, NOBODY), *this);
    _link->setLoggedIn(false);
    // The exchanged user id is a temporary that lives until `send` returns, so the view of it
    // stays valid.
    send(Hrx::LOGGED_OFF, {_id, std::exchange(_userID, {})});
}

void Client::updateAttributes(const Account& account, Day today) {
    // Old and new are paired by index, so `attributesOf` has to keep the same order from call to
    // call.
    const Attributes before = std::exchange(_attributes, attributesOf(account, today));
    for (std::size_t index = 0; index < _attributes.size(); ++index) {
        if (const Attribute& attribute = _attributes[index]; attribute != before[index]) {
            send(Hrx::CLIENT_ATTR_UPDATE, {"", _id, _userID, attribute.name, attribute.value, Hrx::PERSISTENT});
        }
    }
}

void Client::enterRoom(GameID game) {
    leaveRoom();
    _room = game;
    const std::string roomID = roomIDOf(game);
    send(Hrx::JOINED_ROOM, {roomID});

    // Each player is shown the room as its only occupant: the app needs no more, and user ids are not for others.
    send(Hrx::ROOM_SNAPSHOT, {"", roomID, "1", "0", "", _id, _userID, "0", "", ""});
}

void Client::leaveRoom() {
    // Does nothing outside a room, so callers need not check first.
    if (const auto room = std::exchange(_room, std::nullopt)) {
        send(Hrx::LEFT_ROOM, {roomIDOf(*room)});
    }
}

std::shared_ptr<void> Client::beginJob() {
    // The client's own copy counts as one: with three jobs running the count is 4 and a fourth is
    // let in, with four it is 5 and the next is refused.
    if (_jobTicket.use_count() > MAXIMUM_JOBS) {
        throw BadInput("too many slow requests at once");
    }
    return _jobTicket;
}

}  // namespace tessaro::server
