#include "syndar/clients/CustomClient.h"

#include "syndar/clients/Client.h"

#include <utility>

namespace syndar {

void CustomClient::setClient(Client& client, std::string className) {
    _client = &client;
    _className = std::move(className);
}

std::string CustomClient::toString() const {
    const auto lastDot = _className.rfind('.');
    const std::string shortName = lastDot == std::string::npos ? _className : _className.substr(lastDot + 1);
    return concatenate("[object ", shortName, ", ID: ", getClientID(), "]");
}

const std::string& CustomClient::getClientID() const {
    return _client->getClientID();
}

bool CustomClient::isSelf() const {
    return _client->isSelf();
}

bool CustomClient::isAdmin() const {
    return _client->isAdmin();
}

ConnectionState CustomClient::getConnectionState() const {
    return _client->getConnectionState();
}

std::shared_ptr<UserAccount> CustomClient::getAccount() const {
    return _client->getAccount();
}

ClientManager* CustomClient::getClientManager() const {
    return _client->getClientManager();
}

OptionalText CustomClient::getIP() const {
    return _client->getIP();
}

double CustomClient::getConnectTime() const {
    return _client->getConnectTime();
}

double CustomClient::getTimeOnline() const {
    return _client->getTimeOnline();
}

int CustomClient::getPing() const {
    return _client->getPing();
}

std::vector<std::string> CustomClient::getOccupiedRoomIDs() const {
    return _client->getOccupiedRoomIDs();
}

std::vector<std::string> CustomClient::getObservedRoomIDs() const {
    return _client->getObservedRoomIDs();
}

bool CustomClient::isInRoom(const std::string& roomID) const {
    return _client->isInRoom(roomID);
}

bool CustomClient::isObservingRoom(const std::string& roomID) const {
    return _client->isObservingRoom(roomID);
}

OptionalText CustomClient::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _client->getAttribute(name, scope);
}

AttributeMap CustomClient::getAttributes() const {
    return _client->getAttributes();
}

ScopedAttributeMap CustomClient::getAttributesByScope() const {
    return _client->getAttributesByScope();
}

AttributeMap CustomClient::getAttributesByScope(const std::string& scope) const {
    return _client->getAttributesByScope(scope);
}

void CustomClient::setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope,
                                bool shared, bool evaluate) {
    _client->setAttribute(name, value, scope, shared, evaluate);
}

void CustomClient::deleteAttribute(const std::string& name, const OptionalText& scope) {
    _client->deleteAttribute(name, scope);
}

void CustomClient::setClientClass(const OptionalText& scope, const ClientClass& clientClass,
                                  const std::vector<ClientClass>& fallbackClasses) {
    _client->setClientClass(scope, clientClass, fallbackClasses);
}

void CustomClient::sendMessage(const std::string& messageName, const std::vector<Argument>& arguments) {
    _client->sendMessage(messageName, arguments);
}

void CustomClient::observe() {
    _client->observe();
}

void CustomClient::stopObserving() {
    _client->stopObserving();
}

void CustomClient::kick() {
    _client->kick();
}

void CustomClient::ban(int duration, const std::string& reason) {
    _client->ban(duration, reason);
}

platform::EventDispatcher& CustomClient::events() {
    return _client->events();
}

}  // namespace syndar
