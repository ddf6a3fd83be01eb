#pragma once

#include "server/games/Game.h"
#include "server/wire/AccountWire.h"

#include <memory>
#include <set>
#include <source_location>

namespace tessaro::server {

class Link;
class Roster;

/// What the server knows of one link: who is logged in on it, and which game they have open.
class Client : public std::enable_shared_from_this<Client> {
public:
    /// The client enters `roster` as it logs in, and leaves it as it logs off.
    Client(std::shared_ptr<Link> link, std::string id, Roster& roster);

    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] Link& link() const { return *_link; }

    void send(std::string_view frameID, const std::vector<std::string_view>& arguments = {}) const;

    /// Sends a module's message, which has no sender.
    void tell(std::string_view name, std::string_view text) const;

    /// Logs something that this client did. After a number of lines the rest are dropped. The log bounds each of
    /// its kinds, which `where` tells.
    void note(const std::string& text, std::source_location where = std::source_location::current());

    /// The same, but a text that has been noted for this client before is not noted again.
    void noteOnce(std::string_view text, std::source_location where = std::source_location::current());

    /// `NOBODY` unless logged in.
    [[nodiscard]] AccountID account() const { return _account; }
    [[nodiscard]] const std::string& userID() const { return _userID; }

    /// Like entering and leaving a room, these tell the app.
    void logIn(const Account& account, Day today);
    void logOff();

    /// Sends those attributes of the logged-in account that differ from what the app was last told.
    void updateAttributes(const Account& account, Day today);

    [[nodiscard]] std::optional<GameID> room() const { return _room; }
    [[nodiscard]] bool isIn(std::optional<GameID> game) const { return game && game == _room; }

    /// A client is in one room at a time, so this leaves any other.
    void enterRoom(GameID game);
    void leaveRoom();

    /// To be held while a slow job runs for this client. Throws `BadInput` if it has too many running already.
    [[nodiscard]] std::shared_ptr<void> beginJob();

private:
    std::shared_ptr<Link> _link;
    std::string _id;
    Roster& _roster;
    AccountID _account = NOBODY;
    std::string _userID;
    Attributes _attributes;
    std::optional<GameID> _room;
    int _noteCount = 0;
    std::set<std::string, std::less<>> _notedOnce;

    /// Each running job holds a copy.
    std::shared_ptr<void> _jobTicket = std::make_shared<char>();
};

}  // namespace tessaro::server
