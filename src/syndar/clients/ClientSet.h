#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace syndar {

class Client;

/// Clients by client id.
using ClientMap = std::map<std::string, std::shared_ptr<Client>>;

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
    [[nodiscard]] const ClientMap& getAll() const { return _clients; }
    [[nodiscard]] std::vector<std::string> getAllIDs() const;

private:
    ClientMap _clients;
};

}  // namespace syndar
