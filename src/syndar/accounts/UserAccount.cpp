#include "syndar/accounts/UserAccount.h"

#include "syndar/Status.h"
#include "syndar/Tokens.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/attributes/AttributeRequests.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/clients/ClientManifest.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/utils/Fields.h"

#include <utility>

namespace syndar {

UserAccount::UserAccount(std::string userID, Syndar& syndar)
    : _userID(std::move(userID)), _syndar(syndar), _attributeManager(*this, _syndar) {}

std::string UserAccount::toString() const {
    const auto client = linkedClient();
    return concatenate("[USER_ACCOUNT userid: ", _userID, ", clientid: ", client ? client->getClientID() : "", "]");
}

bool UserAccount::isModerator() const {
    const OptionalText roles = getAttribute(std::string(Tokens::ROLES_ATTR));
    if (!roles) {
        _syndar.warn(*this, " Could not determine moderator status because the account is not synchronized.");
    }
    return roles && hasFlag(*roles, FLAG_MODERATOR);
}

bool UserAccount::isSelf() const {
    const auto client = linkedClient();
    return client && client->isSelf();
}

bool UserAccount::isLoggedIn() const {
    return getConnectionState() == ConnectionState::LOGGED_IN;
}

ConnectionState UserAccount::getConnectionState() const {
    if (getInternalClient()) {
        return ConnectionState::LOGGED_IN;
    }
    return areLoginsReported() ? ConnectionState::NOT_CONNECTED : ConnectionState::UNKNOWN;
}

std::shared_ptr<IClient> UserAccount::getClient() const {
    const auto client = getInternalClient();
    return client ? client->present() : nullptr;
}

std::shared_ptr<Client> UserAccount::getInternalClient() const {
    if (const auto client = linkedClient(); client && !isTracked(*client)) {
        _client.reset();
    }
    return linkedClient();
}

OptionalText UserAccount::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _attributeManager.getAttribute(name, scope);
}

AttributeMap UserAccount::getAttributes() const {
    return _attributeManager.getAttributes();
}

ScopedAttributeMap UserAccount::getAttributesByScope() const {
    return _attributeManager.getAttributesByScope();
}

AttributeMap UserAccount::getAttributesByScope(const std::string& scope) const {
    return _attributeManager.getAttributesByScope(scope);
}

void UserAccount::setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope,
                               bool shared, bool evaluate) {
    using namespace AttributeOptions;
    const int options = FLAG_PERSISTENT | flagIf(shared, FLAG_SHARED) | flagIf(evaluate, FLAG_EVALUATE);
    _attributeManager.setAttribute(SetClientAttr(name, value, options, scope, "", _userID));
}

void UserAccount::deleteAttribute(const std::string& name, const OptionalText& scope) {
    _attributeManager.deleteAttribute(RemoveClientAttr("", _userID, name, scope));
}

void UserAccount::logoff(const std::string& password) {
    if (_syndar) {
        manager().logoff(_userID, password);
    }
}

void UserAccount::changePassword(const std::string& newPassword, const std::string& oldPassword) {
    if (_syndar) {
        manager().changePassword(_userID, newPassword, oldPassword);
    }
}

void UserAccount::addRole(const std::string& role) {
    if (_syndar) {
        manager().addRole(_userID, role);
    }
}

void UserAccount::removeRole(const std::string& /*userID*/, const std::string& role) {
    if (_syndar) {
        manager().removeRole(_userID, role);
    }
}

void UserAccount::observe() {
    if (_syndar) {
        manager().observeAccount(_userID);
    }
}

void UserAccount::stopObserving() {
    if (_syndar) {
        manager().stopObservingAccount(_userID);
    }
}

void UserAccount::setClient(const std::shared_ptr<Client>& client) {
    _client = client;
    if (client) {
        client->setAccount(platform::sharedFrom(this));
    }
    if (_syndar) {
        manager().holdClientIfObserved(*this);
    }
}

void UserAccount::synchronize(const ClientManifest& manifest) {
    _attributeManager.getAttributeCollection()->synchronizeScopesOf(*manifest.persistentAttributes);
}

void UserAccount::doLogoffTasks() {
    if (const auto client = linkedClient()) {
        client->setAccount(nullptr);
    }
    setClient(nullptr);
    fireSuccess(AccountEvent::LOGOFF);
}

void UserAccount::fireAddRoleResult(const std::string& role, const std::string& status) {
    fire(AccountEvent::ADD_ROLE_RESULT, status, role);
}

void UserAccount::fireRemoveRoleResult(const std::string& role, const std::string& status) {
    fire(AccountEvent::REMOVE_ROLE_RESULT, status, role);
}

AccountManager& UserAccount::manager() const {
    return _syndar->getAccountManager();
}

std::shared_ptr<Client> UserAccount::linkedClient() const {
    const auto client = _client.lock();
    return _syndar && client && !client->isStale() ? client : nullptr;
}

bool UserAccount::areLoginsReported() const {
    return _syndar && (manager().isObservingAccount(_userID) || _syndar->getClientManager().isWatchingForClients());
}

bool UserAccount::isTracked(const Client& client) const {
    return client.isSelf() || areLoginsReported() ||
           _syndar->getClientManager().isObservingClient(client.getClientID()) ||
           _syndar->getRoomManager().clientIsKnown(client.getClientID());
}

void UserAccount::fireSuccess(AccountEvent::Type type) {
    fire(type, std::string(Status::SUCCESS));
}

void UserAccount::fire(AccountEvent::Type type, const std::string& status, const OptionalText& role) {
    const auto client = linkedClient();
    dispatchEvent(AccountEvent(type, {.status = status,
                                      .userID = _userID,
                                      .clientID = client ? OptionalText(client->getClientID()) : std::nullopt,
                                      .role = role,
                                      .account = platform::sharedFrom(this)}));
}

}  // namespace syndar
