#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"
#include "syndar/clients/ClientManager.h"

namespace syndar {

void ClientManager::observeClient(const std::string& clientID) {
    messages().sendHRX(HRX::OBSERVE_CLIENT, clientID);
}

void ClientManager::watchForClients() {
    messages().sendHRX(HRX::WATCH_FOR_CLIENTS);
}

void ClientManager::stopWatchingForClients() {
    messages().sendHRX(HRX::STOP_WATCHING_FOR_CLIENTS);
}

void ClientManager::watchForBannedAddresses() {
    messages().sendHRX(HRX::WATCH_FOR_BANNED_ADDRESSES);
}

void ClientManager::stopWatchingForBannedAddresses() {
    messages().sendHRX(HRX::STOP_WATCHING_FOR_BANNED_ADDRESSES);
}

void ClientManager::kickClient(const std::string& clientID) {
    if (clientID.empty()) {
        log().warn("[CLIENT_MANAGER] Kick attempt failed. No clientID supplied.");
        return;
    }
    messages().sendHRX(HRX::KICK_CLIENT, clientID);
}

void ClientManager::ban(const std::string& address, int duration, const std::string& reason) {
    messages().sendHRX(HRX::BAN, address, "", duration, reason);
}

void ClientManager::unban(const std::string& address) {
    messages().sendHRX(HRX::UNBAN, address);
}

void ClientManager::sendMessage(const std::string& messageName, const std::vector<std::string>& clientIDs,
                                const IFilter* filter, const std::vector<Argument>& arguments) {
    if (messageName.empty()) {
        log().warn("[CLIENT_MANAGER] sendMessage() failed. No messageName supplied.");
        return;
    }
    messages().sendHRX(HRX::SEND_MESSAGE_TO_CLIENTS, messageName, platform::join(clientIDs, Tokens::RS), filter,
                       arguments);
}

void ClientManager::fireObserveClientResult(const std::string& clientID, const std::string& status) {
    fire(ClientEvent::OBSERVE_RESULT, {.client = getClient(clientID), .status = status, .clientID = clientID});
}

void ClientManager::fireStopObservingClientResult(const std::string& clientID, const std::string& status) {
    fire(ClientEvent::STOP_OBSERVING_RESULT, {.client = getClient(clientID), .status = status, .clientID = clientID});
}

void ClientManager::fireWatchForClientsResult(const std::string& status) {
    fire(ClientManagerEvent::WATCH_FOR_CLIENTS_RESULT, {.status = status});
}

void ClientManager::fireStopWatchingForClientsResult(const std::string& status) {
    fire(ClientManagerEvent::STOP_WATCHING_FOR_CLIENTS_RESULT, {.status = status});
}

void ClientManager::fireWatchForBannedAddressesResult(const std::string& status) {
    fire(ClientManagerEvent::WATCH_FOR_BANNED_ADDRESSES_RESULT, {.status = status});
}

void ClientManager::fireStopWatchingForBannedAddressesResult(const std::string& status) {
    fire(ClientManagerEvent::STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT, {.status = status});
}

void ClientManager::fireKickClientResult(const std::string& clientID, const std::string& status) {
    fire(ClientManagerEvent::KICK_RESULT, {.clientID = clientID, .status = status});
}

void ClientManager::fireBanClientResult(const std::string& address, const std::string& clientID,
                                        const std::string& status) {
    fire(ClientManagerEvent::BAN_RESULT, {.clientID = clientID, .address = address, .status = status});
}

void ClientManager::fireUnbanClientResult(const std::string& address, const std::string& status) {
    fire(ClientManagerEvent::UNBAN_RESULT, {.address = address, .status = status});
}

}  // namespace syndar
