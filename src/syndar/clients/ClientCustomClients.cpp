/*
 * Chooses, builds and keeps the custom client that stands for a client in a given scope. The self
 * client writes an ordered list of class names into an attribute; a look-up reads that list back,
 * takes the first name found in the registry and stores the new instance under its scope, so later
 * look-ups reuse it. Without such a name the choice falls to the room's default class, then the
 * global custom client, then the manager's default class.
 */
#include "platform/runtime/Text.h"
#include "syndar/Errors.h"
#include "syndar/Tokens.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/clients/CustomClient.h"
#include "syndar/rooms/RoomManager.h"

namespace syndar {
namespace {

constexpr std::string_view CLASS_NAME_SEPARATOR = " ";

}  // namespace

void Client::setClientClass(const OptionalText& scope, const ClientClass& clientClass,
                            const std::vector<ClientClass>& fallbackClasses) {
    if (!_isSelf) {
        throw Error(concatenate("Custom client class assignment failed for : ", clientClass.name,
                                ". A custom class can be set for the current client ( i.e., ClientManager.self()) "
                                "only."));
    }
    std::vector<std::string> names;
    const auto offer = [&](const ClientClass& offered) {
        names.push_back(offered.name);
        if (ClientManager* manager = getClientManager()) {
            // Registered before the attribute is set, so the names written there can already be
            // resolved in this process.
            manager->getClientClassRegistry().add(offered);
        }
    };
    offer(clientClass);
    for (const auto& fallback : fallbackClasses) {
        offer(fallback);
    }
    // Order is preference: the main class comes first, and findOwnClass() stops at the first name
    // it can resolve. A blank inside a name would split it in two.
    setAttribute(std::string(Tokens::CUSTOM_CLASS_ATTR), platform::join(names, CLASS_NAME_SEPARATOR), scope);
}

std::shared_ptr<IClient> Client::getCustomClient(const OptionalText& scope) {
    const std::string globalScope(Tokens::GLOBAL_ATTR);
    const std::string ownScope = scope.value_or(globalScope);
    // Without _syndar there are no managers to ask, so only a stored instance can be given. The
    // helpers below rely on this check.
    if (auto stored = findCustomClient(ownScope); stored || !_syndar) {
        return stored;
    }
    if (const auto named = findOwnClass(ownScope)) {
        return createCustomClient(*named, ownScope);
    }
    if (const auto roomDefault = findRoomClass(ownScope)) {
        return createCustomClient(*roomDefault, ownScope);
    }
    if (auto global = findCustomClient(globalScope)) {
        return global;
    }
    const auto managerDefault = _syndar->getClientManager().getDefaultClientClass();
    // Stored under the global scope, not the requested one, so one instance then serves the scopes
    // that find neither a named class nor a room class.
    return managerDefault ? createCustomClient(*managerDefault, globalScope) : nullptr;
}

std::shared_ptr<IClient> Client::present(const OptionalText& scope) {
    const auto customClient = getCustomClient(scope);
    return customClient ? customClient : platform::sharedFrom(this);
}

std::optional<ClientClass> Client::findOwnClass(const std::string& scope) const {
    const OptionalText names = getAttribute(std::string(Tokens::CUSTOM_CLASS_ATTR), scope);
    if (!names) {
        return std::nullopt;
    }
    for (const auto& name : platform::split(*names, CLASS_NAME_SEPARATOR)) {
        if (auto clientClass = _syndar->getClientManager().getClientClassRegistry().find(name)) {
            return clientClass;
        }
        _syndar.debug(*this, ": No definition found for client class [", name, "]");
    }
    return std::nullopt;
}

// The scope doubles as a room ID here.
std::optional<ClientClass> Client::findRoomClass(const std::string& roomID) const {
    const auto room = roomID.empty() ? nullptr : _syndar->getRoomManager().getRoom(roomID);
    return room ? room->getDefaultClientClass() : std::nullopt;
}

std::shared_ptr<IClient> Client::findCustomClient(const std::string& scope) {
    const auto found = _customClients.find(scope);
    // The client owns its custom clients, so a pointer to one shares the client's life and no cycle arises.
    return found == _customClients.end() ? nullptr : std::shared_ptr<IClient>(shared_from_this(), found->second.get());
}

std::shared_ptr<IClient> Client::createCustomClient(const ClientClass& clientClass, const std::string& scope) {
    // Stored before init() runs, so a look-up of this scope from inside init() finds this instance
    // instead of building a second.
    _customClients.try_emplace(scope, clientClass.create(*this));
    auto instance = findCustomClient(scope);
    if (auto* customClient = dynamic_cast<CustomClient*>(instance.get())) {
        customClient->setClient(*this, clientClass.name);
        customClient->init();
    } else {
        _syndar.debug("[CLIENT_MANAGER] Custom client class [", clientClass.name,
                      "] does not  extend CustomClient. Assuming specified class will manually  compose its own Client "
                      "instance for client ID: ",
                      _clientID, ". See Client.setClientClass().");
    }
    return instance;
}

}  // namespace syndar
