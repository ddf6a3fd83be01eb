#include "syndar/clients/Client.h"

#include "syndar/Server.h"
#include "syndar/Status.h"
#include "syndar/Tokens.h"
#include "syndar/accounts/UserAccount.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/attributes/AttributeRequests.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/utils/Fields.h"
#include "syndar/utils/Reals.h"

#include <utility>

namespace syndar {
namespace {

constexpr auto IP_ATTR = "_IP";
constexpr auto CONNECT_TIME_ATTR = "_CT";
constexpr auto PING_ATTR = "_PING";
constexpr auto UPDATE_LEVELS_ATTR = "_UL";

}  // namespace

Client::Client(std::string clientID, Syndar& syndar, std::weak_ptr<const void> session)
    : _clientID(std::move(clientID)),
      _syndar(syndar),
      _session(std::move(session)),
      _attributeManager(*this, _syndar) {}

const std::string& Client::getClientID() const {
    return _clientID;
}

bool Client::isSelf() const {
    return _isSelf;
}

bool Client::isAdmin() const {
    const OptionalText roles = getAttribute(std::string(Tokens::ROLES_ATTR));
    if (!roles) {
        _syndar.warn("[", *this, "] Could not determine admin status because the client is not synchronized.");
    }
    return roles && hasFlag(*roles, FLAG_ADMIN);
}

ConnectionState Client::getConnectionState() const {
    if (!_isSelf && _connectionState != ConnectionState::UNKNOWN) {
        return _connectionState;
    }
    if (!isHeld()) {
        return _isSelf ? ConnectionState::NOT_CONNECTED : ConnectionState::UNKNOWN;
    }
    if (_account) {
        return _account->getConnectionState();
    }
    return _isSelf ? _syndar->getConnectionManager().getConnectionState() : ConnectionState::READY;
}

std::shared_ptr<UserAccount> Client::getAccount() const {
    return isStale() ? nullptr : _account;
}

ClientManager* Client::getClientManager() const {
    return _syndar ? &_syndar->getClientManager() : nullptr;
}

std::string Client::toString() const {
    const auto account = getAccount();
    return concatenate("[CLIENT clientID: ", _clientID, ", userID: ", account ? account->getUserID() : "", "]");
}

OptionalText Client::getIP() const {
    return getAttribute(IP_ATTR);
}

double Client::getConnectTime() const {
    return readReal(getAttribute(CONNECT_TIME_ATTR).value_or(""));
}

double Client::getTimeOnline() const {
    return _syndar ? _syndar->getServer().getServerTime() - getConnectTime() : NOT_A_NUMBER;
}

int Client::getPing() const {
    const OptionalText ping = getAttribute(PING_ATTR);
    return ping ? readInteger(*ping) : -1;
}

std::optional<UpdateLevels> Client::getUpdateLevels(const std::string& roomID) const {
    const OptionalText text = getAttribute(UPDATE_LEVELS_ATTR, roomID);
    if (!text) {
        return std::nullopt;
    }
    UpdateLevels levels;
    levels.fromInt(readInteger(*text));
    return levels;
}

OptionalText Client::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _attributeManager.getAttribute(name, scope);
}

AttributeMap Client::getAttributes() const {
    return _attributeManager.getAttributes();
}

ScopedAttributeMap Client::getAttributesByScope() const {
    return _attributeManager.getAttributesByScope();
}

AttributeMap Client::getAttributesByScope(const std::string& scope) const {
    return _attributeManager.getAttributesByScope(scope);
}

void Client::setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope, bool shared,
                          bool evaluate) {
    using namespace AttributeOptions;
    const int options = flagIf(shared, FLAG_SHARED) | flagIf(evaluate, FLAG_EVALUATE);
    const SetClientAttr request(name, value, options, scope, _clientID);
    const auto self = platform::sharedFrom(this);
    if (_isSelf && !evaluate) {
        _attributeManager.setAttributeLocal(name, value, scope, self);
    }
    _attributeManager.setAttribute(request);
}

void Client::deleteAttribute(const std::string& name, const OptionalText& scope) {
    _attributeManager.deleteAttribute(RemoveClientAttr(_clientID, "", name, scope));
}

void Client::sendMessage(const std::string& messageName, const std::vector<Argument>& arguments) {
    if (ClientManager* manager = getClientManager()) {
        manager->sendMessage(messageName, {_clientID}, nullptr, arguments);
    }
}

void Client::observe() {
    _syndar.send(HRX::OBSERVE_CLIENT, _clientID);
}

void Client::stopObserving() {
    _syndar.send(HRX::STOP_OBSERVING_CLIENT, _clientID);
}

void Client::kick() {
    _syndar.send(HRX::KICK_CLIENT, _clientID);
}

void Client::ban(int duration, const std::string& reason) {
    _syndar.send(HRX::BAN, "", _clientID, duration, reason);
}

platform::EventDispatcher& Client::events() {
    return *this;
}

void Client::setAccount(const std::shared_ptr<UserAccount>& account) {
    if (std::exchange(_account, account) != account && account) {
        if (_syndar && !isStale()) {
            _syndar->getClientManager().noteAccountLink(platform::sharedFrom(this));
        }
        account->setClient(platform::sharedFrom(this));
    }
}

void Client::fireLogin() {
    if (const auto account = getAccount()) {
        fireAccountEvent(AccountEvent::LOGIN, account->getUserID());
    }
}

void Client::fireLogoff(const std::string& userID) {
    fireAccountEvent(AccountEvent::LOGOFF, userID);
}

bool Client::isHeld() const {
    return _syndar && _syndar->getClientManager().getInternalClient(_clientID).get() == this;
}

void Client::fire(ClientEvent::Type type, const OptionalText& status) {
    dispatchEvent(ClientEvent(type, {.client = platform::sharedFrom(this), .status = status}));
}

void Client::fireAccountEvent(AccountEvent::Type type, const std::string& userID) {
    dispatchEvent(AccountEvent(type, {.status = std::string(Status::SUCCESS),
                                      .userID = userID,
                                      .clientID = _clientID,
                                      .dispatchingClient = platform::sharedFrom(this)}));
}

}  // namespace syndar
