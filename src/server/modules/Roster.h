#pragma once

#include "server/accounts/Account.h"

#include <unordered_map>

namespace tessaro::server {

class Client;

/// Which client each logged-in account is on, found without going through every link: a move, a chat line and a
/// finished game each need it for both players. An account is logged in on one client at most.
class Roster {
public:
    /// A later login of the same account takes its place.
    void enter(AccountID account, Client& client) { _clients[account] = &client; }

    /// Does nothing unless `account` is still on `client`.
    void leave(AccountID account, const Client& client);

    [[nodiscard]] Client* find(AccountID account) const;

private:
    std::unordered_map<AccountID, Client*> _clients;
};

}  // namespace tessaro::server
