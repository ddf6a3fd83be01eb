#include "syndar/Status.h"
#include "syndar/Tokens.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/rooms/RoomManifest.h"

#include <set>
#include <utility>

namespace syndar {

const Room::Role Room::OCCUPANT{
    .noun = "occupant",
    .capitalizedNoun = "Occupant",
    .added = RoomEvent::ADD_OCCUPANT,
    .removed = RoomEvent::REMOVE_OCCUPANT,
    .counted = RoomEvent::OCCUPANT_COUNT,
    .listLevel = &UpdateLevels::occupantList,
    .countLevel = &UpdateLevels::occupantCount,
};

const Room::Role Room::OBSERVER{
    .noun = "observer",
    .capitalizedNoun = "Observer",
    .added = RoomEvent::ADD_OBSERVER,
    .removed = RoomEvent::REMOVE_OBSERVER,
    .counted = RoomEvent::OBSERVER_COUNT,
    .listLevel = &UpdateLevels::observerList,
    .countLevel = &UpdateLevels::observerCount,
};

std::optional<std::vector<std::shared_ptr<IClient>>> Room::getOccupants() const {
    return present(_occupants);
}

std::optional<std::vector<std::shared_ptr<IClient>>> Room::getObservers() const {
    return present(_observers);
}

std::optional<std::vector<std::string>> Room::getOccupantIDs() const {
    return isDisposed() ? std::nullopt : std::optional(_occupants.clients.getAllIDs());
}

std::optional<std::vector<std::string>> Room::getObserverIDs() const {
    return isDisposed() ? std::nullopt : std::optional(_observers.clients.getAllIDs());
}

std::shared_ptr<IClient> Room::getClient(const std::string& clientID) const {
    const auto client = getInternalClient(clientID);
    return client ? client->present(_roomID) : nullptr;
}

std::shared_ptr<Client> Room::getInternalClient(const std::string& clientID) const {
    const auto occupant = _occupants.clients.getByClientID(clientID);
    return occupant ? occupant : _observers.clients.getByClientID(clientID);
}

int Room::getNumOccupants() const {
    if (const auto levels = getOwnUpdateLevels()) {
        return getCount(_occupants, *levels);
    }
    _syndar.debug(*this, " getNumOccupants() called, but the current client's update levels for the room are unknown. "
                         "To determine the room's occupant count, first join or observe the room.");
    return 0;
}

int Room::getNumObservers() const {
    if (const auto levels = getOwnUpdateLevels()) {
        return getCount(_observers, *levels);
    }
    _syndar.warn(*this, " getNumObservers() called, but the current client's update  levels for the room are unknown.");
    return 0;
}

void Room::synchronize(const RoomManifest& manifest) {
    if (isDisposed()) {
        return;
    }
    const auto previousState = getSyncState();
    setSyncState(SynchronizationState::SYNCHRONIZING);
    const auto restoreState = [&] {
        if (!isDisposed()) {
            setSyncState(previousState);
        }
    };
    _syndar.debug(*this, " Begin synchronization.");
    try {
        applyManifest(manifest);
    } catch (...) {
        restoreState();
        throw;
    }
    restoreState();

    if (!isDisposed()) {
        _syndar.debug(*this, " Synchronization complete.");
        dispatchEvent(RoomEvent(RoomEvent::SYNCHRONIZE, {.status = std::string(Status::SUCCESS)}));
    }
}

void Room::applyUpdateLevels(const UpdateLevels& levels) {
    for (Members* members : {&_occupants, &_observers}) {
        if (!(levels.*members->role.listLevel)) {
            synchronizeMembers(*members, {});
        }
    }
    if (!levels.sharedRoomAttributes && !levels.allRoomAttributes) {
        _attributeManager.removeAll();
    }
}

std::optional<UpdateLevels> Room::getOwnUpdateLevels() const {
    const auto self = isDisposed() ? nullptr : _syndar->getClientManager().self();
    return self ? self->getUpdateLevels(_roomID) : std::nullopt;
}

std::optional<std::vector<std::shared_ptr<IClient>>> Room::present(const Members& members) const {
    if (isDisposed()) {
        return std::nullopt;
    }
    return presentAll(members.clients.getAll(), _roomID);
}

int Room::getCount(const Members& members, const UpdateLevels& levels) const {
    const Role& role = members.role;
    if (levels.*role.countLevel || levels.*role.listLevel) {
        return members.count;
    }
    _syndar.warn(*this, " getNum", role.capitalizedNoun, "s() called, but no ", role.noun,
                 " count is available. To enable ", role.noun, " count, turn on ", role.noun, " list updates or ",
                 role.noun, " count updates via the Room's setUpdateLevels() method.");
    return 0;
}

void Room::addMember(Members& members, const std::shared_ptr<Client>& client) {
    if (isDisposed()) {
        return;
    }
    const Role& role = members.role;
    const std::string& clientID = client->getClientID();
    if (members.clients.contains(*client)) {
        _syndar.info(*this, " ignored add", role.capitalizedNoun, "() request. ", role.capitalizedNoun,
                     " list already contains client:", client, ".");
        return;
    }
    if (!getInternalClient(clientID)) {
        listenTo(*client);
    }
    members.clients.add(client);
    _syndar->getRoomManager().noteMember(clientID, _roomID);
    setCount(members, members.clients.length());
    if (!isDisposed()) {
        _syndar.info(*this, " Added ", role.noun, ": [", clientID, "].");
        dispatchEvent(RoomEvent(role.added, {.client = client->present(_roomID), .clientID = clientID}));
    }
}

void Room::removeMember(Members& members, const std::string& clientID) {
    const Role& role = members.role;
    const auto client = members.clients.removeByClientID(clientID);
    if (!client) {
        _syndar.debug(*this, " could not remove ", role.noun, ": ", clientID, ". No such client in the room's ",
                      role.noun, " list.");
        return;
    }
    if (!isDisposed()) {
        _syndar->getRoomManager().forgetMember(clientID, _roomID);
    }
    if (!getInternalClient(clientID)) {
        client->removeEventListeners(&_memberListeners);
    }
    setCount(members, members.clients.length());
    if (!isDisposed()) {
        _syndar.info(*this, " Removed ", role.noun, ": ", client, ".");
        dispatchEvent(RoomEvent(role.removed, {.client = client->present(_roomID), .clientID = clientID}));
    }
}

void Room::setCount(Members& members, int count) {
    if (!isDisposed() && std::exchange(members.count, count) != count) {
        _syndar.info(*this, " New ", members.role.noun, " count: ", count);
        dispatchEvent(RoomEvent(members.role.counted, {.numClients = count}));
    }
}

void Room::applyManifest(const RoomManifest& manifest) {
    _attributeManager.getAttributeCollection()->synchronizeScope(std::string(Tokens::GLOBAL_ATTR),
                                                                 *manifest.attributes);
    synchronizeMembers(_occupants, manifest.occupants);
    synchronizeMembers(_observers, manifest.observers);
    if (const auto levels = getOwnUpdateLevels()) {
        synchronizeCount(_occupants, *levels, manifest.occupantCount);
        synchronizeCount(_observers, *levels, manifest.observerCount);
    }
}

void Room::synchronizeMembers(Members& members, const std::vector<ClientManifest>& manifests) {
    const auto formerIDs = members.clients.getAllIDs();
    std::set<std::string> listedIDs;
    for (auto entry = manifests.rbegin(); entry != manifests.rend() && !isDisposed(); ++entry) {
        const ClientManifest& manifest = *entry;
        if (!manifest.clientID) {
            _syndar.warn(*this, " Ignored an ", members.role.noun, " without a client ID.");
            continue;
        }
        listedIDs.insert(*manifest.clientID);
        const auto client =
            _syndar->getClientManager().requestClientWithAccount(*manifest.clientID, manifest.userID.value_or(""));
        if (!client->isSelf()) {
            client->synchronize(manifest);
        }
        addMember(members, client);
    }
    for (const auto& clientID : formerIDs) {
        if (!listedIDs.contains(clientID)) {
            removeMember(members, clientID);
        }
    }
}

void Room::synchronizeCount(Members& members, const UpdateLevels& levels, int reportedCount) {
    if (levels.*members.role.listLevel) {
        setCount(members, members.clients.length());
    } else if (levels.*members.role.countLevel) {
        setCount(members, reportedCount);
    }
}

void Room::listenTo(Client& client) {
    for (const auto type : {AttributeEvent::UPDATE, AttributeEvent::DELETE}) {
        client.addEventListener(type, &_memberListeners, [this, &client](const AttributeEvent& event) {
            announceClientAttribute(client, event);
        });
    }
}

void Room::announceClientAttribute(Client& client, const AttributeEvent& event) {
    const auto alive = keepAlive();
    const Attribute& changed = event.getChangedAttr();
    const bool isUpdate = event.type() == AttributeEvent::UPDATE;
    if (isUpdate) {
        _syndar.info(*this, " Client attribute updated on ", client, ". Attribute [", changed.name, "] is now: [",
                     loggableValue(changed.name, changed.value), "]. Old value was: [",
                     loggableValue(changed.name, changed.oldValue), "].");
    } else {
        _syndar.info(*this, " Client attribute deleted from ", client, ". Deleted attribute: [", changed.name, "].");
    }
    dispatchEvent(RoomEvent(isUpdate ? RoomEvent::UPDATE_CLIENT_ATTRIBUTE : RoomEvent::DELETE_CLIENT_ATTRIBUTE,
                            {.client = client.present(_roomID),
                             .clientID = client.getClientID(),
                             .changedAttr = Attribute(changed.name, changed.value, changed.oldValue, changed.scope)}));
}

}  // namespace syndar
