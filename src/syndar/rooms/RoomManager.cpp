/*
 * Tracks rooms in four lists and derives from them which rooms are known, when that is announced
 * and when a room object is shut down. A room enters a list through `addRoom`; the list's own
 * events then lead to `onRoomListed` or `onRoomUnlisted`, which keep the count and announce the
 * change. The lists share one object for an id, because `requestRoom` searches them before it
 * builds a room. A separate index from client id to room ids, fed by `noteMember` and
 * `forgetMember`, serves `findClient`.
 */
#include "syndar/rooms/RoomManager.h"

#include "syndar/Status.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/rooms/CollectionEvent.h"
#include "syndar/rooms/RoomIDParser.h"
#include "syndar/utils/ArrayUtil.h"
#include "syndar/utils/ObjectUtil.h"

#include <algorithm>
#include <set>

namespace syndar {

RoomManager::RoomManager(Syndar& syndar) : _syndar(syndar) {
    listenTo(_cached, "cached");
    listenTo(_occupied, "occupied");
    listenTo(_observed, "observed");
    listenTo(_watched, "watched");
    // The manager listens to its own results, so `_watchedQualifiers` follows what the server
    // granted and not what was asked for.
    addEventListener(RoomManagerEvent::WATCH_FOR_ROOMS_RESULT, this, &RoomManager::onWatchResult);
    addEventListener(RoomManagerEvent::STOP_WATCHING_FOR_ROOMS_RESULT, this, &RoomManager::onStopWatchingResult);
}

RoomManager::~RoomManager() {
    // Runs before the members are destroyed, so the lists and the client index still exist while
    // the rooms are disposed of.
    disposeAllRooms();
}

std::shared_ptr<Room> RoomManager::getRoom(const std::string& roomID) const {
    for (const RoomList* list : {&_occupied, &_observed, &_watched, &_cached}) {
        if (auto room = list->getByRoomID(roomID)) {
            return room;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Room>> RoomManager::getRooms() const {
    return ArrayUtil::combine(_occupied.getAll(), _observed.getAll(), _watched.getAll());
}

std::vector<std::shared_ptr<Room>> RoomManager::getAllRooms() const {
    return ArrayUtil::combine(getRooms(), _cached.getAll());
}

std::vector<std::string> RoomManager::getRoomIDs() const {
    std::vector<std::string> roomIDs;
    for (const auto& room : getRooms()) {
        roomIDs.push_back(room->getRoomID());
    }
    return roomIDs;
}

std::vector<std::shared_ptr<Room>> RoomManager::getRoomsWithQualifier(const OptionalText& qualifier) const {
    auto rooms = getRooms();
    // An absent qualifier keeps every room, while an empty one is still a filter and keeps just
    // the rooms whose qualifier is empty.
    std::erase_if(rooms, [&](const auto& room) { return qualifier && room->getQualifier() != *qualifier; });
    return rooms;
}

int RoomManager::getNumRooms(const OptionalText& qualifier) const {
    // Without a qualifier this reads the kept count; with one it builds and filters the whole list
    // of known rooms.
    return qualifier ? static_cast<int>(getRoomsWithQualifier(qualifier).size()) : _numKnownRooms;
}

bool RoomManager::isWatchingQualifier(const std::string& qualifier) const {
    return std::ranges::count(_watchedQualifiers, qualifier) > 0;
}

ClientMap RoomManager::getAllClients() const {
    std::vector<ClientMap> maps;
    for (const auto& room : getRooms()) {
        maps.push_back(room->getOccupantsInternal());
        maps.push_back(room->getObserversInternal());
    }
    return ObjectUtil::combine(maps);
}

std::shared_ptr<Client> RoomManager::findClient(const std::string& clientID) const {
    const auto found = _roomIDsByClientID.find(clientID);
    if (found == _roomIDsByClientID.end()) {
        return nullptr;
    }
    // The index only narrows the search. Each id is looked up among the known rooms and the room
    // itself is asked, so an outdated entry is passed over, as is a room that is merely cached.
    for (const auto& roomID : found->second) {
        if (const auto room = getKnownRoom(roomID)) {
            if (auto client = room->getInternalClient(clientID)) {
                return client;
            }
        }
    }
    return nullptr;
}

void RoomManager::noteMember(const std::string& clientID, const std::string& roomID) {
    // Repeats are kept: a client noted as occupant and as observer of "a.b" has that id twice.
    _roomIDsByClientID[clientID].push_back(roomID);
}

void RoomManager::forgetMember(const std::string& clientID, const std::string& roomID) {
    const auto found = _roomIDsByClientID.find(clientID);
    if (found == _roomIDsByClientID.end()) {
        return;
    }
    ArrayUtil::remove(found->second, roomID);
    // An emptied entry is dropped, so the index does not grow with every client that was ever
    // seen.
    if (found->second.empty()) {
        _roomIDsByClientID.erase(found);
    }
}

std::shared_ptr<Room> RoomManager::addCachedRoom(const std::string& roomID) {
    const auto cached = _cached.getByRoomID(roomID);
    // A room that is known but not yet cached goes into the cache as the same object, since
    // `addRoom` finds it before building one.
    return cached ? cached : addRoom(_cached, "cached", roomID);
}

std::shared_ptr<Room> RoomManager::addOccupiedRoom(const std::string& roomID) {
    return addRoom(_occupied, "occupied", roomID);
}

std::shared_ptr<Room> RoomManager::addObservedRoom(const std::string& roomID) {
    return addRoom(_observed, "observed", roomID);
}

void RoomManager::addWatchedRoom(const std::string& roomID) {
    addRoom(_watched, "watched", roomID);
}

void RoomManager::removeOccupiedRoom(const std::string& roomID) {
    removeRoomFrom(_occupied, "occupied", roomID, "client is not in room");
}

void RoomManager::removeObservedRoom(const std::string& roomID) {
    removeRoomFrom(_observed, "observed", roomID, "client is not observing room");
}

void RoomManager::removeWatchedRoom(const std::string& roomID) {
    removeRoomFrom(_watched, "watched", roomID, "room not in watched list");
}

void RoomManager::removeAllWatchedRooms() {
    // `getAll` gives a copy, so the removals do not disturb this loop.
    for (const auto& room : _watched.getAll()) {
        removeWatchedRoom(room->getRoomID());
    }
}

// Works by difference, so rooms that stay cause no events. With "a.x" and "a.y" watched, the list
// {"y", "z"} for "a" removes "a.x", leaves "a.y" alone and adds "a.z".
void RoomManager::setWatchedRooms(const std::string& qualifier, const std::vector<std::string>& simpleRoomIDs) {
    const auto session = _syndar.getClientManager().getSession();
    const std::set<std::string> listed(simpleRoomIDs.begin(), simpleRoomIDs.end());
    // These are all known rooms under the qualifier, not just the watched ones. For a room that is
    // only occupied or observed, the removal finds nothing and writes a log line.
    for (const auto& room : getRoomsWithQualifier(qualifier)) {
        if (!listed.contains(room->getSimpleRoomID())) {
            removeWatchedRoom(room->getRoomID());
        }
    }
    for (const auto& simpleRoomID : simpleRoomIDs) {
        const std::string roomID = RoomIDParser::joinID(qualifier, simpleRoomID);
        // Asked anew for each room, because an addition runs listeners and the session may expire
        // in between; after that no more are added. The last test also skips an id that is listed
        // twice.
        if (!session.expired() && !simpleRoomID.empty() && !hasWatchedRoom(roomID)) {
            addWatchedRoom(roomID);
        }
    }
}

void RoomManager::disposeRoom(const std::string& roomID) {
    const auto room = getRoom(roomID);
    if (!room) {
        log().debug("[ROOM_MANAGER] disposeRoom() called for unknown room: [", roomID, "]");
        return;
    }
    log().debug("[ROOM_MANAGER] Disposing room: ", room);
    // Once out of the cache, the room is shut down as soon as it leaves the last list that makes
    // it known. The local pointer keeps the object alive through all four removals, and a list
    // without the room ignores the request.
    _cached.remove(room);
    removeWatchedRoom(roomID);
    removeOccupiedRoom(roomID);
    removeObservedRoom(roomID);
}

void RoomManager::cleanup() {
    log().info("[ROOM_MANAGER] Cleaning resources.");
    log().debug("[ROOM_MANAGER] Removing all local room object references.");
    removeAllRooms();
}

void RoomManager::dispose() {
    log().info("[ROOM_MANAGER] Disposing resources.");
    disposeAllRooms();
    // Comes before the lists are emptied, so that the removals announce nothing. The count is
    // therefore reset by hand below.
    cancelCallbacks();
    removeAllRooms();
    _numKnownRooms = 0;
    _roomIDsByClientID.clear();
    _roomClassRegistry = {};
}

void RoomManager::listenTo(RoomList& list, const std::string& listName) {
    // The cache gets no listener for additions, since caching a room does not make it known.
    if (&list != &_cached) {
        list.addEventListener(CollectionEvent::ADD_ITEM, this,
                              [this](const CollectionEvent& event) { onRoomListed(event.getItem()); });
    }
    // The list is a member and can be captured by reference, but the name must be copied, as the
    // argument is a temporary that ends with the constructor's call.
    list.addEventListener(CollectionEvent::REMOVE_ITEM, this, [this, &list, listName](const CollectionEvent& event) {
        log().debug("[ROOM_MANAGER] Removed ", listName, " room: ", event.getItem());
        onRoomUnlisted(event.getItem(), list);
    });
}

void RoomManager::onRoomListed(const std::shared_ptr<Room>& room) {
    // The list already holds the room when this runs, so 1 means that it has just become known.
    // Occupying a room that is already watched gives 2 and stays silent.
    if (countKnownReferences(room->getRoomID()) == 1) {
        ++_numKnownRooms;
        announce(RoomManagerEvent::ROOM_ADDED, room);
    }
}

void RoomManager::onRoomUnlisted(const std::shared_ptr<Room>& room, const RoomList& list) {
    // The room has already left the list. If it was watched and occupied, leaving the first list
    // ends here and leaving the second goes on.
    if (roomIsKnown(room->getRoomID())) {
        return;
    }
    // A room that leaves the cache without being known was not counted, so there is nothing to
    // take off or announce.
    if (&list != &_cached) {
        --_numKnownRooms;
        announce(RoomManagerEvent::ROOM_REMOVED, room);
    }
    // A cached room outlives being known and is shut down later, when it leaves the cache.
    if (!_cached.contains(room)) {
        room->shutdown();
    }
}

void RoomManager::onWatchResult(const RoomManagerEvent& event) {
    if (event.getStatus() == Status::SUCCESS) {
        // A missing qualifier is stored as the empty string, so `isWatchingQualifier("")` also
        // answers for a watch on the whole server.
        _watchedQualifiers.push_back(event.getRoomIdQualifier().value_or(""));
    }
}

void RoomManager::onStopWatchingResult(const RoomManagerEvent& event) {
    if (event.getStatus() == Status::SUCCESS) {
        ArrayUtil::remove(_watchedQualifiers, event.getRoomIdQualifier().value_or(""));
    }
}

void RoomManager::announce(RoomManagerEvent::Type type, const std::shared_ptr<Room>& room) {
    // Callers adjust the count first. A listener to this first event may change the rooms again,
    // and `ROOM_COUNT` then carries the newer number.
    dispatchEvent(RoomManagerEvent(type, {.room = room}));
    dispatchEvent(RoomManagerEvent(RoomManagerEvent::ROOM_COUNT, {.numRooms = getNumRooms()}));
}

std::shared_ptr<Room> RoomManager::requestRoom(const std::string& roomID) {
    if (roomID.empty()) {
        log().warn("[ROOM_MANAGER] requestRoom() failed. Supplied room ID was empty.");
        return nullptr;
    }
    if (auto room = getRoom(roomID)) {
        return room;
    }
    log().debug("[ROOM_MANAGER] Creating new room object for id: [", roomID, "]");
    // The registry picks what builds the room by its id. The new object is in no list yet; the
    // caller must add it.
    return _roomClassRegistry.getRoomClass(roomID)(roomID, _syndar);
}

std::shared_ptr<Room> RoomManager::addRoom(RoomList& list, const std::string& listName, const std::string& roomID) {
    log().debug("[ROOM_MANAGER] Adding ", listName, " room: [", roomID, "]");
    auto room = requestRoom(roomID);
    if (room) {
        // The result is ignored on purpose of the return value below: a room that the list holds
        // already is still given back, without a second event.
        list.add(room);
        if (&list != &_cached) {
            room->updateSyncState();
        }
    }
    return room;
}

void RoomManager::removeRoomFrom(RoomList& list, const std::string& listName, const std::string& roomID,
                                 const std::string& reasonIfAbsent) {
    // The local pointer keeps the room alive for the next call, even if the list held the last
    // reference.
    if (const auto room = list.removeByRoomID(roomID)) {
        room->updateSyncState();
    } else {
        log().debug("[ROOM_MANAGER] Request to remove ", listName, " room [", roomID, "] ignored; ", reasonIfAbsent,
                    ".");
    }
}

void RoomManager::removeAllRooms() {
    // With the cache emptied first, a room that is both cached and known is shut down when it
    // leaves its last list.
    for (RoomList* list : {&_cached, &_watched, &_occupied, &_observed}) {
        list->removeAll();
    }
    _watchedQualifiers.clear();
}

void RoomManager::disposeAllRooms() {
    // Walks a copy that shares ownership, so a room may leave the lists during its disposal.
    for (const auto& room : getAllRooms()) {
        room->dispose();
    }
}

int RoomManager::countKnownReferences(const std::string& roomID) const {
    // Ranges from 0 to 3; the cache does not count.
    return int{hasOccupiedRoom(roomID)} + int{hasObservedRoom(roomID)} + int{hasWatchedRoom(roomID)};
}

std::shared_ptr<Room> RoomManager::getKnownRoom(const std::string& roomID) const {
    for (const RoomList* list : {&_occupied, &_observed, &_watched}) {
        if (auto room = list->getByRoomID(roomID)) {
            return room;
        }
    }
    return nullptr;
}

}  // namespace syndar
