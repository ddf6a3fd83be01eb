/*
 * Finds, creates and tracks user accounts, and fires the events about them. An account can come
 * from the cache, from the observed or watched set, or from a known client, and lookups by user id
 * go through these in turn. For observed accounts, two maps that must change together link user
 * ids to clients and client ids back to user ids. The watched set is brought into line with the
 * list that the server sends. Sets and maps are updated before an event is fired, so listeners see
 * the new state.
 */
#include "syndar/accounts/AccountManager.h"

#include "syndar/Errors.h"
#include "syndar/Status.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/utils/Fields.h"
#include "syndar/utils/Maps.h"
#include "syndar/utils/ObjectUtil.h"

#include <algorithm>
#include <set>
#include <utility>

namespace syndar {

AccountManager::AccountManager(Syndar& syndar) : _syndar(syndar) {}

std::shared_ptr<UserAccount> AccountManager::getAccount(const std::string& userID) {
    // The cache comes first because requestAccount puts new accounts there before any set or
    // client holds them.
    if (auto cached = _accountCache.get(userID)) {
        return *cached;
    }
    for (const AccountSet* set : {&_observedAccounts, &_watchedAccounts}) {
        if (auto account = set->getByUserID(userID)) {
            return account;
        }
    }
    const auto client = _syndar.getClientManager().findKnownClientByUserID(userID);
    return client ? client->getAccount() : nullptr;
}

AccountMap AccountManager::getAccounts() const {
    AccountMap ofClients;
    for (const auto& [clientID, client] : _syndar.getClientManager().getInternalClients()) {
        if (const auto account = client->getAccount()) {
            ofClients[account->getUserID()] = account;
        }
    }
    // The maps are keyed by user id, so a user who is both observed and watched counts once. An
    // account that is only in the cache is left out, so accountIsKnown can be false for an id that
    // getAccount finds.
    return ObjectUtil::combine(ofClients, _observedAccounts.getAll(), _watchedAccounts.getAll());
}

std::shared_ptr<UserAccount> AccountManager::selfAccount() const {
    // Unlike Syndar::self, this does not ask whether the link is ready.
    const auto self = _syndar.getClientManager().self();
    return self ? self->getAccount() : nullptr;
}

bool AccountManager::accountIsKnown(const std::string& userID) const {
    return getAccounts().contains(userID);
}

int AccountManager::getNumAccounts() const {
    return static_cast<int>(ObjectUtil::length(getAccounts()));
}

int AccountManager::getNumLoggedInAccounts() const {
    return static_cast<int>(
        std::ranges::count_if(getAccounts(), [](const auto& entry) { return entry.second->isLoggedIn(); }));
}

bool AccountManager::isObservingAccount(const std::string& userID) const {
    return _observedAccounts.containsUserID(userID);
}

bool AccountManager::hasWatchedAccount(const std::string& userID) const {
    return _watchedAccounts.containsUserID(userID);
}

std::shared_ptr<UserAccount> AccountManager::requestAccount(const std::string& userID) {
    if (userID.empty()) {
        return nullptr;
    }
    auto account = getAccount(userID);
    if (!account) {
        account = std::make_shared<UserAccount>(userID, _syndar);
        // Caching makes a later request for the same id get this same object while the entry
        // lasts, instead of a second account for one user.
        _accountCache.put(userID, account);
    }
    return account;
}

void AccountManager::cleanup() {
    _syndar.getLog().info("[ACCOUNT_MANAGER] Cleaning resources.");
    // Empties the sets without firing STOP_OBSERVING for each account. The account cache is not
    // touched here.
    removeAllObservedAccounts();
    removeAllWatchedAccounts();
    _isWatchingForAccounts = false;
}

void AccountManager::addObservedAccount(const std::shared_ptr<UserAccount>& account) {
    _observedAccounts.add(account);
    // Must follow the add, because holdClientIfObserved ignores accounts that are not in the
    // observed set.
    holdClientIfObserved(*account);
    fire(AccountEvent::OBSERVE, {.userID = account->getUserID()});
}

std::shared_ptr<UserAccount> AccountManager::removeObservedAccount(const std::string& userID) {
    auto account = _observedAccounts.removeByUserID(userID);
    dropObservedClient(userID);
    // The account is passed along because, once removed, it might no longer be found by its user
    // id.
    fire(AccountEvent::STOP_OBSERVING, {.userID = userID, .account = account});
    return account;
}

void AccountManager::removeAllObservedAccounts() {
    _observedAccounts.removeAll();
    _observedClientsByUserID.clear();
    _observedUserIDsByClientID.clear();
}

void AccountManager::holdClientIfObserved(const UserAccount& account) {
    if (_observedAccounts.contains(account)) {
        setObservedClient(account.getUserID(), account.getInternalClient());
    }
}

ClientMap AccountManager::getClientsForObservedAccounts() const {
    ClientMap clients;
    for (const auto& [userID, client] : _observedClientsByUserID) {
        // An observed account without a client has a null entry, which is skipped. Accounts that
        // share a client yield one entry.
        if (client) {
            clients[client->getClientID()] = client;
        }
    }
    return clients;
}

std::shared_ptr<Client> AccountManager::findClientOfObservedAccount(const std::string& clientID) const {
    const auto found = _observedUserIDsByClientID.find(clientID);
    // If several observed accounts point to the client, the last user id in the set decides. The
    // set is never empty, since dropObservedClient erases an emptied one, and each id in it has an
    // entry in the other map.
    return found == _observedUserIDsByClientID.end() ? nullptr : _observedClientsByUserID.at(*found->second.rbegin());
}

void AccountManager::setObservedClient(const std::string& userID, const std::shared_ptr<Client>& client) {
    // Dropping first removes the id from its former client's set. If a user moves from client 5 to
    // client 7, the id leaves the set of 5 before it joins that of 7; otherwise client 5 would
    // still lead to this user.
    dropObservedClient(userID);
    _observedClientsByUserID[userID] = client;
    if (client) {
        _observedUserIDsByClientID[client->getClientID()].insert(userID);
    }
}

void AccountManager::dropObservedClient(const std::string& userID) {
    const auto client = takeValue(_observedClientsByUserID, userID);
    // Null means that there was no entry or that it held no client. Neither case has anything in
    // the reverse map.
    if (!client) {
        return;
    }
    // The entry must exist, because setObservedClient wrote it under the same client id. That id
    // must therefore not change while the client is held here.
    const auto userIDs = _observedUserIDsByClientID.find(client->getClientID());
    userIDs->second.erase(userID);
    if (userIDs->second.empty()) {
        _observedUserIDsByClientID.erase(userIDs);
    }
}

void AccountManager::addWatchedAccount(const std::shared_ptr<UserAccount>& account) {
    _watchedAccounts.add(account);
    fire(AccountManagerEvent::ACCOUNT_ADDED, {.userID = account->getUserID(), .account = account});
}

std::shared_ptr<UserAccount> AccountManager::removeWatchedAccount(const std::string& userID) {
    // Fires nothing itself; ACCOUNT_REMOVED is sent separately through fireAccountRemoved.
    return _watchedAccounts.removeByUserID(userID);
}

void AccountManager::deserializeWatchedAccounts(const std::string& text) {
    const auto userIDs = splitList(text);
    const std::set<std::string> listedIDs(userIDs.begin(), userIDs.end());
    // If a and b are watched and the list names b and c, then a is removed here, b stays
    // untouched, and c is added below with its own ACCOUNT_ADDED.
    for (const auto& userID : keysOf(_watchedAccounts.getAll())) {
        if (!listedIDs.contains(userID)) {
            removeWatchedAccount(userID);
        }
    }

    const auto session = _syndar.getClientManager().getSession();
    for (const auto& userID : userIDs) {
        // Checked before requestAccount, which returns null for an empty id. Accounts listed
        // before the empty one have already been added when this throws.
        if (userID.empty()) {
            throw Error("[CORE_MESSAGE_LISTENER] Received empty account id in user list (u127).");
        }
        if (!hasWatchedAccount(userID)) {
            addWatchedAccount(requestAccount(userID));
        }
        // A listener of ACCOUNT_ADDED may have disconnected. The rest of the list then belongs to
        // a session that is over, so neither more accounts nor SYNCHRONIZE follow.
        if (session.expired()) {
            return;
        }
    }
    fire(AccountManagerEvent::SYNCHRONIZE);
}

void AccountManager::fireLogin(const std::shared_ptr<UserAccount>& account, const std::string& clientID) {
    // The payload is filled by position; the empty braces are the role, which a login does not
    // carry.
    fire(AccountEvent::LOGIN, {std::string(Status::SUCCESS), account->getUserID(), clientID, {}, account});
}

void AccountManager::fireLogoff(const std::shared_ptr<UserAccount>& account, const std::string& clientID) {
    fire(AccountEvent::LOGOFF, {std::string(Status::SUCCESS), account->getUserID(), clientID, {}, account});
}

void AccountManager::fireChangePassword(const OptionalText& userID) {
    fire(AccountEvent::CHANGE_PASSWORD, {.status = std::string(Status::SUCCESS), .userID = userID});
}

void AccountManager::fireAccountRemoved(const std::string& userID, const std::shared_ptr<UserAccount>& account) {
    fire(AccountManagerEvent::ACCOUNT_REMOVED, {.userID = userID, .account = account});
}

void AccountManager::fire(AccountManagerEvent::Type type, AccountManagerEventPayload payload) {
    dispatchEvent(AccountManagerEvent(type, std::move(payload)));
}

void AccountManager::fire(AccountEvent::Type type, AccountEventPayload payload) {
    // Lets callers name only the user id. The account stays null if the lookup finds none or no id
    // was given.
    if (!payload.account && payload.userID) {
        payload.account = getAccount(*payload.userID);
    }
    dispatchEvent(AccountEvent(type, std::move(payload)));
}

}  // namespace syndar
