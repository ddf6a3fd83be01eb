/*
 * Finds and removes the client of an account; a client replaced by a later login must not erase
 * its successor's entry.
 */
#include "server/modules/Roster.h"

namespace tessaro::server {

void Roster::leave(AccountID account, const Client& client) {
    if (const auto found = _clients.find(account); found != _clients.end() && found->second == &client) {
        _clients.erase(found);
    }
}

Client* Roster::find(AccountID account) const {
    const auto found = _clients.find(account);
    return found == _clients.end() ? nullptr : found->second;
}

}  // namespace tessaro::server
