/*
 * Finds the one Client object behind a client ID, builds it on first request, and announces
 * changes to the observed and watched sets. Look-ups by ID try an LRU cache first, then the self
 * client, rooms, observed accounts and the two sets; what they find is cached and handed out
 * through present(), which may substitute a custom client. A separate index of weak links leads
 * from user IDs to clients and is swept as it grows. Clients and links last for one session:
 * cleanup() and dispose() both end it, which expires the weak pointers given out by getSession().
 */
#include "syndar/clients/ClientManager.h"

#include "syndar/Errors.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/ClientListEntry.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/utils/ArrayUtil.h"
#include "syndar/utils/Maps.h"
#include "syndar/utils/ObjectUtil.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace syndar {
namespace {

void requireID(const std::string& id, const char* errorText) {
    if (id.empty()) {
        throw Error(errorText);
    }
}

bool isLinkedTo(const Client& client, const std::string& userID) {
    // Asks for the present account, since an index entry may outlast a logout or a change of
    // account.
    const auto account = client.getAccount();
    return account && account->getUserID() == userID;
}

}  // namespace

// The char's value means nothing. Only the pointer's lifetime counts: replacing it expires the
// weak pointers handed out by getSession().
ClientManager::ClientManager(Syndar& syndar) : _syndar(syndar), _session(std::make_shared<char>()) {}

std::shared_ptr<IClient> ClientManager::getClient(const std::string& clientID, const OptionalText& scope) {
    requireID(clientID, "ClientManager.getClient() failed. Client ID must not be null or the empty string.");
    if (const auto client = getInternalClient(clientID)) {
        return client->present(scope);
    }
    log().debug("[CLIENT_MANAGER] getClient() called for unknown client ID [", clientID, "].");
    return nullptr;
}

std::shared_ptr<IClient> ClientManager::getClientByUserID(const std::string& userID, const OptionalText& scope) const {
    requireID(userID, "ClientManager.getClientByUserID() failed. User ID must not be null or the empty string.");
    if (const auto client = findKnownClientByUserID(userID)) {
        return client->present(scope);
    }
    log().debug("[CLIENT_MANAGER] getClientByUserID() called for unknown user ID [", userID, "].");
    return nullptr;
}

std::shared_ptr<IClient> ClientManager::getClientByAttribute(const std::string& name, const OptionalText& value,
                                                             const OptionalText& attributeScope,
                                                             const OptionalText& scope) const {
    if (name.empty()) {
        return nullptr;
    }
    for (const auto& [clientID, client] : getInternalClients()) {
        // A value of none matches a client that lacks the attribute.
        if (client->getAttribute(name, attributeScope) == value) {
            return client->present(scope);
        }
    }
    return nullptr;
}

std::vector<ClientAttributeValue> ClientManager::getAttributeForClients(const std::vector<std::string>& clientIDs,
                                                                        const std::string& name,
                                                                        const OptionalText& scope) {
    std::vector<ClientAttributeValue> values;
    for (const auto& clientID : clientIDs) {
        if (const auto client = getInternalClient(clientID)) {
            values.push_back({clientID, client->getAttribute(name, scope)});
        } else {
            log().debug("[CLIENT_MANAGER] Attribute retrieval failed during  getAttributeForClients(). "
                        "Unknown client ID [",
                        clientID, "]");
        }
    }
    return values;
}

std::vector<std::shared_ptr<IClient>> ClientManager::getClients() const {
    return presentAll(getInternalClients(), std::nullopt);
}

ClientMap ClientManager::getInternalClients() const {
    // Where two holders have the same ID, the later argument wins, and the self client overrides
    // them all. findKnownClient() mirrors this order and must change with it.
    ClientMap clients = ObjectUtil::combine(_syndar.getRoomManager().getAllClients(),
                                            _syndar.getAccountManager().getClientsForObservedAccounts(),
                                            _observedClients.getAll(), _watchedClients.getAll());
    if (_self) {
        clients[_self->getClientID()] = _self;
    }
    return clients;
}

std::shared_ptr<Client> ClientManager::getInternalClient(const std::string& clientID) {
    requireID(clientID, "[CLIENT_MANAGER] getInternalClient() failed. Client ID must not be null or the empty string.");
    // The cache may still hold a client that has left its rooms and sets, so a hit does not prove
    // that the client is known. clientIsKnown() therefore asks the holders directly.
    if (auto cached = _clientCache.get(clientID)) {
        return *cached;
    }
    auto client = findUncachedClient(clientID);
    // A miss is not cached, so the ID can be found once a holder gains it.
    if (client) {
        _clientCache.put(clientID, client);
    }
    return client;
}

std::shared_ptr<Client> ClientManager::findKnownClientByUserID(const std::string& userID) const {
    const auto found = _clientsByUserID.find(userID);
    if (found == _clientsByUserID.end()) {
        return nullptr;
    }
    std::shared_ptr<Client> first;
    for (const auto& linked : found->second) {
        const auto client = linked.lock();
        // The index only proposes candidates. Each must still be alive, logged in under this user
        // ID and the very object that getInternalClients() would give. IDs compare as text, so of
        // "12" and "7" the client "12" wins. The search through the holders comes last, so it runs
        // only for candidates that pass the simpler tests.
        if (client && (!first || client->getClientID() < first->getClientID()) && isLinkedTo(*client, userID) &&
            findKnownClient(client->getClientID()) == client) {
            first = client;
        }
    }
    return first;
}

int ClientManager::getNumClients() const {
    return static_cast<int>(ObjectUtil::length(getInternalClients()));
}

int ClientManager::getLifetimeNumClientsKnown() const {
    // The total keeps counting across sessions, and the ready count takes out one client per ready
    // connection: 10 built over 2 connections gives 8.
    return _lifetimeClientsRequested - _syndar.getConnectionManager().getReadyCount();
}

bool ClientManager::clientIsKnown(const std::string& clientID) const {
    return findUncachedClient(clientID) != nullptr;
}

bool ClientManager::isObservingClient(const std::string& clientID) const {
    return _observedClients.containsClientID(clientID);
}

bool ClientManager::hasWatchedClient(const std::string& clientID) const {
    return _watchedClients.containsClientID(clientID);
}

void ClientManager::dispose() {
    log().info("[CLIENT_MANAGER] Disposing resources.");
    forgetClients();
    // cleanup() leaves the default class in place for the next connection; of the two, only
    // dispose() drops it.
    _defaultClientClass.reset();
}

std::shared_ptr<Client> ClientManager::requestClient(const std::string& clientID) {
    requireID(clientID, "[CLIENT_MANAGER] requestClient() called with empty clientID.");
    auto client = getInternalClient(clientID);
    if (!client) {
        client = std::make_shared<Client>(clientID, _syndar, _session);
        ++_lifetimeClientsRequested;
        // No room or set holds the new client yet. While it stays in the cache, a second request
        // for this ID returns the same object.
        _clientCache.put(clientID, client);
    }
    return client;
}

std::shared_ptr<Client> ClientManager::requestClientWithAccount(const std::string& clientID,
                                                                const std::string& userID) {
    auto client = requestClient(clientID);
    if (const auto account = _syndar.getAccountManager().requestAccount(userID)) {
        client->setAccount(account);
    }
    return client;
}

std::shared_ptr<IClient> ClientManager::requestSender(const std::string& clientID) {
    if (clientID.empty()) {
        return nullptr;
    }
    const auto held = getClient(clientID);
    // A held client may come back as its custom client, a new one as the plain Client.
    return held ? held : requestClient(clientID);
}

void ClientManager::setSelf(const std::shared_ptr<Client>& client) {
    // An attempt that named this client and then failed has had no clean-up, and its id may now be another player's.
    if (_self && _self != client) {
        _clientCache.remove(_self->getClientID());
    }
    _self = client;
    client->setIsSelf();
}

void ClientManager::cleanup() {
    log().info("[CLIENT_MANAGER] Cleaning resources.");
    forgetClients();
}

void ClientManager::noteAccountLink(const std::shared_ptr<Client>& client) {
    const std::string& userID = client->getAccount()->getUserID();
    auto& linked = _clientsByUserID[userID];
    // Linking again to the same account adds nothing, which keeps the count in step with the
    // entries.
    if (std::ranges::any_of(linked, [&](const auto& noted) { return noted.lock() == client; })) {
        return;
    }
    linked.push_back(client);
    // The sweep may erase the entry that the reference above points into, so nothing may use it
    // afterwards.
    if (++_accountLinkCount >= _accountLinkSweepAt) {
        sweepAccountLinks();
    }
}

void ClientManager::addObservedClient(const std::shared_ptr<Client>& client) {
    // Added first, so a listener that calls isObservingClient() during the event gets true.
    _observedClients.add(client);
    fireObserveClient(client->present());
}

void ClientManager::removeObservedClient(const std::string& clientID) {
    if (const auto client = _observedClients.removeByClientID(clientID)) {
        fireStopObservingClient(client->present());
    }
}

void ClientManager::addWatchedClient(const std::shared_ptr<Client>& client) {
    _watchedClients.add(client);
    fireClientConnected(client->present());
}

void ClientManager::deserializeWatchedClients(const std::string& text) {
    _isWatchingForClients = true;
    const auto entries = ClientListEntry::deserializeList(text);
    std::set<std::string> listedIDs;
    for (const auto& entry : entries) {
        listedIDs.insert(entry.clientID);
    }
    // Clients missing from the new list go without a CLIENT_DISCONNECTED event. With 1 and 2
    // watched and a list of 2 and 3, client 1 is dropped, 2 stays without an event and 3 is added
    // with CLIENT_CONNECTED.
    for (const auto& clientID : _watchedClients.getAllIDs()) {
        if (!listedIDs.contains(clientID)) {
            removeWatchedClient(clientID);
        }
    }

    // Held weakly: a shared pointer would keep the old session alive, and the check in the loop
    // could not succeed.
    const auto session = getSession();
    for (const auto& [clientID, userID] : entries) {
        requireID(clientID, "[CLIENT_MANAGER] Received empty client id in client list (u101).");
        if (!hasWatchedClient(clientID)) {
            addWatchedClient(requestClientWithAccount(clientID, userID.value_or("")));
        }
        // A CLIENT_CONNECTED listener may have closed the connection. The rest of the list then
        // belongs to a dead session, and adding it would put old IDs among the clients of the next
        // one.
        if (session.expired()) {
            return;
        }
    }
    fireSynchronize();
}

void ClientManager::setWatchedBannedAddresses(std::vector<std::string> addresses) {
    _bannedAddresses = std::move(addresses);
    fireSynchronizeBanlist();
}

void ClientManager::addWatchedBannedAddress(const std::string& address) {
    _bannedAddresses.push_back(address);
    fireAddressBanned(address);
}

void ClientManager::removeWatchedBannedAddress(const std::string& address) {
    if (!ArrayUtil::remove(_bannedAddresses, address)) {
        log().warn("[CLIENT_MANAGER] Request to remove watched banned address failed. Address not found.");
    }
    fireAddressUnbanned(address);
}

void ClientManager::fireObserveClient(const std::shared_ptr<IClient>& client) {
    fire(ClientEvent::OBSERVE, {.client = client});
}

void ClientManager::fireStopObservingClient(const std::shared_ptr<IClient>& client) {
    fire(ClientEvent::STOP_OBSERVING, {.client = client});
}

void ClientManager::fireAddressBanned(const std::string& address) {
    fire(ClientManagerEvent::ADDRESS_BANNED, {.address = address});
}

void ClientManager::fireAddressUnbanned(const std::string& address) {
    fire(ClientManagerEvent::ADDRESS_UNBANNED, {.address = address});
}

void ClientManager::fireClientConnected(const std::shared_ptr<IClient>& client) {
    fire(ClientManagerEvent::CLIENT_CONNECTED, {.clientID = client->getClientID(), .client = client});
}

void ClientManager::fireClientDisconnected(const std::shared_ptr<IClient>& client) {
    fire(ClientManagerEvent::CLIENT_DISCONNECTED, {.clientID = client->getClientID(), .client = client});
}

// Leaves the cache untouched, which lets const methods such as clientIsKnown() use it.
std::shared_ptr<Client> ClientManager::findUncachedClient(const std::string& clientID) const {
    if (_self && _self->getClientID() == clientID) {
        return _self;
    }
    if (auto client = _syndar.getRoomManager().findClient(clientID)) {
        return client;
    }
    if (auto client = _syndar.getAccountManager().findClientOfObservedAccount(clientID)) {
        return client;
    }
    const auto observed = _observedClients.getByClientID(clientID);
    return observed ? observed : _watchedClients.getByClientID(clientID);
}

std::shared_ptr<Client> ClientManager::findKnownClient(const std::string& clientID) const {
    // In the order in which `getInternalClients` lets a later holder replace an earlier one.
    if (_self && _self->getClientID() == clientID) {
        return _self;
    }
    // Watched comes before observed because getInternalClients() merges it later. The other way
    // round could return a different object for the same ID.
    for (const ClientSet* set : {&_watchedClients, &_observedClients}) {
        if (auto client = set->getByClientID(clientID)) {
            return client;
        }
    }
    auto ofAccount = _syndar.getAccountManager().findClientOfObservedAccount(clientID);
    return ofAccount ? ofAccount : _syndar.getRoomManager().findClient(clientID);
}

void ClientManager::sweepAccountLinks() {
    _accountLinkCount = 0;
    for (auto entry = _clientsByUserID.begin(); entry != _clientsByUserID.end();) {
        std::erase_if(entry->second, [&](const auto& linked) {
            const auto client = linked.lock();
            return !client || !isLinkedTo(*client, entry->first);
        });
        _accountLinkCount += entry->second.size();
        entry = entry->second.empty() ? _clientsByUserID.erase(entry) : std::next(entry);
    }
    // Doubling the survivors spaces the sweeps out as the index grows: 3000 links left set the
    // next sweep at 6000, while 300 left give 1024, the minimum.
    _accountLinkSweepAt = std::max(MINIMUM_ACCOUNT_LINK_SWEEP, 2 * _accountLinkCount);
}

void ClientManager::forgetClients() {
    // The next server may hand out the same ids to other players. Ending the session also unlinks the clients that only
    // the application still holds.
    _session = std::make_shared<char>();
    _self.reset();
    removeAllObservedClients();
    removeAllWatchedClients();
    // The cache must go as well, since getInternalClient() asks it first and would return an old
    // client for a reused ID.
    _clientCache.clear();
    _clientsByUserID.clear();
    _accountLinkCount = 0;
    _isWatchingForClients = false;
    _isWatchingForBannedAddresses = false;
}

// The type of the first argument picks the overload, and with it the payload that a caller's
// braces build and the event class that listeners receive.
void ClientManager::fire(ClientManagerEvent::Type type, ClientManagerEventPayload payload) {
    dispatchEvent(ClientManagerEvent(type, std::move(payload)));
}

void ClientManager::fire(ClientEvent::Type type, ClientEventPayload payload) {
    dispatchEvent(ClientEvent(type, std::move(payload)));
}

}  // namespace syndar
