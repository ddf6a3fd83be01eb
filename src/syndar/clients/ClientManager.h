#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientClassRegistry.h"
#include "syndar/clients/ClientEvent.h"
#include "syndar/clients/ClientManagerEvent.h"
#include "syndar/clients/ClientSet.h"
#include "syndar/hrx/Argument.h"
#include "syndar/utils/LRUCache.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace syndar {

/// One client's value of an attribute.
struct ClientAttributeValue {
    std::string clientID;
    OptionalText value;

    friend bool operator==(const ClientAttributeValue&, const ClientAttributeValue&) = default;
};

/// Builds one `Client` for each client id, finds clients wherever the library holds them, and sends the requests that
/// concern clients in general. Dispatches `ClientManagerEvent` and `ClientEvent`.
///
/// A look-up by an empty client id or user id throws `Error`.
class ClientManager final : public platform::EventDispatcher {
public:
    static constexpr int CACHE_CAPACITY = 5000;
    static constexpr std::size_t MINIMUM_ACCOUNT_LINK_SWEEP = 1024;

    explicit ClientManager(Syndar& syndar);

    /// These give a client's custom client for `scope` where one applies, and null for a client that is not held.
    [[nodiscard]] std::shared_ptr<IClient> getClient(const std::string& clientID, const OptionalText& scope = {});
    [[nodiscard]] std::shared_ptr<IClient> getClientByUserID(const std::string& userID,
                                                             const OptionalText& scope = {}) const;
    [[nodiscard]] std::shared_ptr<IClient> getClientByAttribute(const std::string& name, const OptionalText& value,
                                                                const OptionalText& attributeScope = {},
                                                                const OptionalText& scope = {}) const;
    /// Skips the ids that are not held.
    [[nodiscard]] std::vector<ClientAttributeValue> getAttributeForClients(const std::vector<std::string>& clientIDs,
                                                                           const std::string& name,
                                                                           const OptionalText& scope);
    [[nodiscard]] std::vector<std::shared_ptr<IClient>> getClients() const;
    /// The self client and those of known rooms, of observed accounts, observed and watched; not the merely cached.
    [[nodiscard]] ClientMap getInternalClients() const;
    [[nodiscard]] std::shared_ptr<Client> getInternalClient(const std::string& clientID);
    /// Of the clients of `getInternalClients` that are logged in under `userID`, the one with the first client id.
    [[nodiscard]] std::shared_ptr<Client> findKnownClientByUserID(const std::string& userID) const;

    [[nodiscard]] int getNumClients() const;
    [[nodiscard]] int getNumClientsOnServer() const { return _watchedClients.length(); }
    /// The number of other clients met so far.
    [[nodiscard]] int getLifetimeNumClientsKnown() const;
    [[nodiscard]] bool clientIsKnown(const std::string& clientID) const;
    [[nodiscard]] bool isObservingClient(const std::string& clientID) const;
    [[nodiscard]] bool hasWatchedClient(const std::string& clientID) const;
    [[nodiscard]] bool isWatchingForClients() const { return _isWatchingForClients; }
    [[nodiscard]] bool isWatchingForBannedAddresses() const { return _isWatchingForBannedAddresses; }
    [[nodiscard]] std::vector<std::string> getBannedAddresses() const { return _bannedAddresses; }

    /// The class for a client that names none of its own.
    void setDefaultClientClass(std::optional<ClientClass> clientClass) { _defaultClientClass = std::move(clientClass); }
    [[nodiscard]] const std::optional<ClientClass>& getDefaultClientClass() const { return _defaultClientClass; }
    [[nodiscard]] ClientClassRegistry& getClientClassRegistry() { return _clientClassRegistry; }

    void observeClient(const std::string& clientID);
    void watchForClients();
    void stopWatchingForClients();
    void watchForBannedAddresses();
    void stopWatchingForBannedAddresses();
    void kickClient(const std::string& clientID);
    /// The unit of the duration is the server's.
    void ban(const std::string& address, int duration, const std::string& reason = "");
    void unban(const std::string& address);
    void sendMessage(const std::string& messageName, const std::vector<std::string>& clientIDs,
                     const IFilter* filter = nullptr, const std::vector<Argument>& arguments = {});

    void dispose();

    // For the library's own use.

    /// The held client of that id, else a new one.
    std::shared_ptr<Client> requestClient(const std::string& clientID);
    /// As `requestClient`, linked to the account of `userID` unless that is empty.
    std::shared_ptr<Client> requestClientWithAccount(const std::string& clientID, const std::string& userID);
    /// Whoever a message names as its cause: as `getClient`, else a new client. Null for the empty id, the server.
    std::shared_ptr<IClient> requestSender(const std::string& clientID);
    /// Null until the server has named this connection's client, and again after `cleanup`.
    [[nodiscard]] std::shared_ptr<Client> self() const { return _self; }
    void setSelf(const std::shared_ptr<Client>& client);
    /// Expires at the next `cleanup`, so that work which calls listeners can tell that one of them closed the link.
    [[nodiscard]] std::weak_ptr<const void> getSession() const { return _session; }
    /// Forgets every client of the closed connection and unlinks it from its account, without events.
    void cleanup();
    /// A client tells of each account that it is linked to, so that a look-up by user id need not ask every client.
    void noteAccountLink(const std::shared_ptr<Client>& client);

    void addObservedClient(const std::shared_ptr<Client>& client);
    void removeObservedClient(const std::string& clientID);
    void removeAllObservedClients() { _observedClients.removeAll(); }
    void addWatchedClient(const std::shared_ptr<Client>& client);
    void removeWatchedClient(const std::string& clientID) { _watchedClients.removeByClientID(clientID); }
    void removeAllWatchedClients() { _watchedClients.removeAll(); }
    void deserializeWatchedClients(const std::string& text);
    void setIsWatchingForClients(bool isWatching) { _isWatchingForClients = isWatching; }

    void setIsWatchingForBannedAddresses(bool isWatching) { _isWatchingForBannedAddresses = isWatching; }
    void setWatchedBannedAddresses(std::vector<std::string> addresses);
    void addWatchedBannedAddress(const std::string& address);
    void removeWatchedBannedAddress(const std::string& address);

    void fireObserveClientResult(const std::string& clientID, const std::string& status);
    void fireStopObservingClientResult(const std::string& clientID, const std::string& status);
    void fireWatchForClientsResult(const std::string& status);
    void fireStopWatchingForClientsResult(const std::string& status);
    void fireWatchForBannedAddressesResult(const std::string& status);
    void fireStopWatchingForBannedAddressesResult(const std::string& status);
    void fireKickClientResult(const std::string& clientID, const std::string& status);
    void fireBanClientResult(const std::string& address, const std::string& clientID, const std::string& status);
    void fireUnbanClientResult(const std::string& address, const std::string& status);

    void fireObserveClient(const std::shared_ptr<IClient>& client);
    void fireStopObservingClient(const std::shared_ptr<IClient>& client);
    void fireAddressBanned(const std::string& address);
    void fireAddressUnbanned(const std::string& address);
    void fireClientConnected(const std::shared_ptr<IClient>& client);
    void fireClientDisconnected(const std::shared_ptr<IClient>& client);
    void fireSynchronize() { fire(ClientManagerEvent::SYNCHRONIZE); }
    void fireSynchronizeBanlist() { fire(ClientManagerEvent::SYNCHRONIZE_BANLIST); }

private:
    [[nodiscard]] std::shared_ptr<Client> findUncachedClient(const std::string& clientID) const;
    /// The client that `getInternalClients` holds under that id, or null.
    [[nodiscard]] std::shared_ptr<Client> findKnownClient(const std::string& clientID) const;
    /// Drops the links that have ended since they were noted.
    void sweepAccountLinks();
    void forgetClients();
    [[nodiscard]] Logger& log() const { return _syndar.getLog(); }
    [[nodiscard]] MessageManager& messages() const { return _syndar.getMessageManager(); }
    void fire(ClientManagerEvent::Type type, ClientManagerEventPayload payload = {});
    void fire(ClientEvent::Type type, ClientEventPayload payload);

    Syndar& _syndar;
    std::shared_ptr<const void> _session;
    LRUCache<std::string, std::shared_ptr<Client>> _clientCache{CACHE_CAPACITY};
    ClientSet _observedClients;
    ClientSet _watchedClients;
    std::shared_ptr<Client> _self;
    std::vector<std::string> _bannedAddresses;
    std::optional<ClientClass> _defaultClientClass;
    ClientClassRegistry _clientClassRegistry;
    /// Every client that has been linked to an account of each user id in this session, whether or not it still is.
    std::unordered_map<std::string, std::vector<std::weak_ptr<Client>>> _clientsByUserID;
    std::size_t _accountLinkCount = 0;
    std::size_t _accountLinkSweepAt = MINIMUM_ACCOUNT_LINK_SWEEP;
    int _lifetimeClientsRequested = 0;
    bool _isWatchingForClients = false;
    bool _isWatchingForBannedAddresses = false;
};

}  // namespace syndar
