#include "syndar/clients/ClientSet.h"

#include "syndar/accounts/UserAccount.h"
#include "syndar/clients/Client.h"
#include "syndar/utils/Maps.h"

namespace syndar {

std::vector<std::shared_ptr<IClient>> presentAll(ClientMap clients, const OptionalText& scope) {
    std::vector<std::shared_ptr<IClient>> presented;
    for (const auto& [clientID, client] : clients) {
        presented.push_back(client->present(scope));
    }
    return presented;
}

std::shared_ptr<Client> findByUserID(const ClientMap& clients, const std::string& userID) {
    for (const auto& [clientID, client] : clients) {
        if (const auto account = client->getAccount(); account && account->getUserID() == userID) {
            return client;
        }
    }
    return nullptr;
}

void ClientSet::add(const std::shared_ptr<Client>& client) {
    _clients[client->getClientID()] = client;
}

std::shared_ptr<Client> ClientSet::remove(const Client& client) {
    return removeByClientID(client.getClientID());
}

std::shared_ptr<Client> ClientSet::removeByClientID(const std::string& clientID) {
    return takeValue(_clients, clientID);
}

std::shared_ptr<Client> ClientSet::getByClientID(const std::string& clientID) const {
    return valueAt(_clients, clientID);
}

std::shared_ptr<Client> ClientSet::getByUserID(const std::string& userID) const {
    return findByUserID(_clients, userID);
}

bool ClientSet::contains(const Client& client) const {
    return containsClientID(client.getClientID());
}

std::vector<std::string> ClientSet::getAllIDs() const {
    return keysOf(_clients);
}

}  // namespace syndar
