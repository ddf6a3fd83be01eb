#include "syndar/accounts/UserAccount.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/clients/ClientManifest.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/utils/ArrayUtil.h"

#include <algorithm>

namespace syndar {
namespace {

using RoomIDs = std::vector<std::string>;

bool holds(const RoomIDs& roomIDs, const std::string& roomID) {
    return std::ranges::count(roomIDs, roomID) > 0;
}

/// The own list of a client that is not observed can hold an id that the membership tests do not see.
void addOnce(RoomIDs& roomIDs, const std::string& roomID) {
    if (!holds(roomIDs, roomID)) {
        roomIDs.push_back(roomID);
    }
}

bool removeIfMember(RoomIDs& roomIDs, const std::string& roomID, bool isMember) {
    if (isMember) {
        ArrayUtil::remove(roomIDs, roomID);
    }
    return isMember;
}

void synchronizeRoomIDs(Client& client, RoomIDs held, const std::optional<RoomIDs>& reported,
                        void (Client::*add)(const std::string&), bool (Client::*remove)(const std::string&)) {
    if (!reported) {
        return;
    }
    for (const auto& roomID : held) {
        if (!holds(*reported, roomID)) {
            (client.*remove)(roomID);
        }
    }
    for (const auto& roomID : *reported) {
        (client.*add)(roomID);
    }
}

}  // namespace

RoomIDs Client::getOccupiedRoomIDs() const {
    return getRoomIDs(_occupiedRoomIDs, &Room::clientIsInRoom);
}

RoomIDs Client::getObservedRoomIDs() const {
    return getRoomIDs(_observedRoomIDs, &Room::clientIsObservingRoom);
}

bool Client::isInRoom(const std::string& roomID) const {
    return holds(getOccupiedRoomIDs(), roomID);
}

bool Client::isObservingRoom(const std::string& roomID) const {
    return holds(getObservedRoomIDs(), roomID);
}

void Client::synchronize(const ClientManifest& manifest) {
    synchronizeRoomIDs(*this, _occupiedRoomIDs, manifest.occupiedRoomIDs, &Client::addOccupiedRoomID,
                       &Client::removeOccupiedRoomID);
    synchronizeRoomIDs(*this, _observedRoomIDs, manifest.observedRoomIDs, &Client::addObservedRoomID,
                       &Client::removeObservedRoomID);
    _attributeManager.getAttributeCollection()->synchronizeScopesOf(*manifest.transientAttributes);
    if (const auto account = getAccount()) {
        account->synchronize(manifest);
    }
}

void Client::addOccupiedRoomID(const std::string& roomID) {
    if (!roomID.empty() && !isInRoom(roomID)) {
        _syndar.info(*this, " added occupied room ID [", roomID, "].");
        addOnce(_occupiedRoomIDs, roomID);
    }
}

bool Client::removeOccupiedRoomID(const std::string& roomID) {
    return removeIfMember(_occupiedRoomIDs, roomID, isInRoom(roomID));
}

void Client::addObservedRoomID(const std::string& roomID) {
    if (!roomID.empty() && !isObservingRoom(roomID)) {
        _syndar.info("Client [", _clientID, "] added observed room ID [", roomID, "].");
        addOnce(_observedRoomIDs, roomID);
    }
}

bool Client::removeObservedRoomID(const std::string& roomID) {
    return removeIfMember(_observedRoomIDs, roomID, isObservingRoom(roomID));
}

void Client::fireJoinRoom(const std::shared_ptr<Room>& room, const std::string& roomID) {
    fireRoomEvent(ClientEvent::JOIN_ROOM, room, roomID);
}

void Client::fireLeaveRoom(const std::shared_ptr<Room>& room, const std::string& roomID) {
    fireRoomEvent(ClientEvent::LEAVE_ROOM, room, roomID);
}

void Client::fireObserveRoom(const std::shared_ptr<Room>& room, const std::string& roomID) {
    fireRoomEvent(ClientEvent::OBSERVE_ROOM, room, roomID);
}

void Client::fireStopObservingRoom(const std::shared_ptr<Room>& room, const std::string& roomID) {
    fireRoomEvent(ClientEvent::STOP_OBSERVING_ROOM, room, roomID);
}

RoomIDs Client::getRoomIDs(const RoomIDs& reported, MembershipTest isMember) const {
    if (!_syndar || isStale()) {
        return {};
    }
    if (_syndar->getClientManager().isObservingClient(_clientID)) {
        return reported;
    }
    RoomIDs roomIDs;
    for (const auto& room : _syndar->getRoomManager().getRooms()) {
        if ((*room.*isMember)(_clientID)) {
            roomIDs.push_back(room->getRoomID());
        }
    }
    return roomIDs;
}

void Client::fireRoomEvent(ClientEvent::Type type, const std::shared_ptr<Room>& room, const std::string& roomID) {
    _syndar.debug(*this, " triggering ClientEvent.", type.text(), " event.");
    dispatchEvent(ClientEvent(type, {.room = room, .roomID = roomID, .client = platform::sharedFrom(this)}));
}

}  // namespace syndar
