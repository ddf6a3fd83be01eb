#pragma once

#include "syndar/utils/OptionalText.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace syndar {

class Client;
class IClient;

/// Clients by client id.
using ClientMap = std::map<std::string, std::shared_ptr<Client>>;

/// Each client as its custom client for `scope` where one applies. Takes a copy, since building those runs the
/// application's code.
[[nodiscard]] std::vector<std::shared_ptr<IClient>> presentAll(ClientMap clients, const OptionalText& scope);

/// The first client that is logged in under `userID`, or null.
[[nodiscard]] std::shared_ptr<Client> findByUserID(const ClientMap& clients, const std::string& userID);

/// Clients with distinct ids. Look-ups and removals give null for a client that is not held.
class ClientSet {
public:
    void add(const std::shared_ptr<Client>& client);
    std::shared_ptr<Client> remove(const Client& client);
    std::shared_ptr<Client> removeByClientID(const std::string& clientID);
    void removeAll() { _clients.clear(); }

    [[nodiscard]] std::shared_ptr<Client> getByClientID(const std::string& clientID) const;
    [[nodiscard]] std::shared_ptr<Client> getByUserID(const std::string& userID) const;
    [[nodiscard]] bool contains(const Client& client) const;
    [[nodiscard]] bool containsClientID(const std::string& clientID) const { return _clients.contains(clientID); }
    [[nodiscard]] int length() const { return static_cast<int>(_clients.size()); }
    /// The set's own map: an entry that is removed from it has left the set.
    [[nodiscard]] ClientMap& getAll() { return _clients; }
    [[nodiscard]] const ClientMap& getAll() const { return _clients; }
    [[nodiscard]] std::vector<std::string> getAllIDs() const;

private:
    ClientMap _clients;
};

}  // namespace syndar
