/*
 * Applies arrivals, departures and results to the local copy of a room, and takes that copy down.
 * Occupants and observers share `enter()` and `depart()`, which update the state before they
 * dispatch the event. An empty `_syndar` marks disposal, and both of them test it first.
 * `shutdown()` runs the departures, purges the data, announces `REMOVED` and finally calls
 * `dispose()`.
 */
#include "syndar/rooms/Room.h"

#include "syndar/Errors.h"
#include "syndar/Validator.h"
#include "syndar/rooms/RoomIDParser.h"
#include "syndar/rooms/RoomManager.h"

#include <utility>

namespace syndar {

Room::Room(std::string roomID, Syndar& syndar)
    : _roomID(std::move(roomID)), _syndar(syndar), _attributeManager(*this, _syndar) {
    // Reads the member, since the parameter has been moved from by now.
    if (!Validator::isValidResolvedRoomID(_roomID)) {
        const std::string text = "Invalid room ID specified during room creation. Offending ID: " + _roomID;
        _syndar.error(text);
        throw Error(text);
    }
}

std::string Room::getSimpleRoomID() const {
    return RoomIDParser::getSimpleRoomID(_roomID);
}

std::string Room::getQualifier() const {
    return RoomIDParser::getQualifier(_roomID);
}

std::string Room::toString() const {
    return concatenate("[ROOM id: ", _roomID, "]");
}

void Room::doJoin() {
    enter(_occupants, " Room joined.", RoomEvent::JOIN);
}

void Room::doLeave() {
    depart(_occupants, " Room left.", RoomEvent::LEAVE);
}

void Room::doObserve() {
    enter(_observers, " Room observed.", RoomEvent::OBSERVE);
}

void Room::doStopObserving() {
    depart(_observers, " Observation stopped.", RoomEvent::STOP_OBSERVING);
}

void Room::doJoinResult(const std::string& status) {
    announceResult(" Join result: ", RoomEvent::JOIN_RESULT, status);
}

void Room::doLeaveResult(const std::string& status) {
    announceResult(" Leave result: ", RoomEvent::LEAVE_RESULT, status);
}

void Room::doObserveResult(const std::string& status) {
    announceResult(" Observe result: ", RoomEvent::OBSERVE_RESULT, status);
}

void Room::doStopObservingResult(const std::string& status) {
    announceResult("Stop observing result:  ", RoomEvent::STOP_OBSERVING_RESULT, status);
}

void Room::updateSyncState() {
    // The disposal test comes first because the room manager is reached through `_syndar`, which
    // is empty afterwards.
    const bool isKnown = !isDisposed() && _syndar->getRoomManager().roomIsKnown(_roomID);
    setSyncState(isKnown ? SynchronizationState::SYNCHRONIZED : SynchronizationState::NOT_SYNCHRONIZED);
}

void Room::shutdown() {
    if (isDisposed()) {
        return;
    }
    // A copy, because `dispose()` empties the member and the last line is logged after that.
    const SyndarRef syndar = _syndar;
    syndar.debug(*this, " Shutdown started.");
    if (clientIsInRoom()) {
        syndar.debug(*this, " Current client is in the room. Forcing the client to leave...");
        doLeave();
    }
    if (clientIsObservingRoom()) {
        syndar.debug(*this, " Current client is observing the room. Forcing the client to stop observing...");
        doStopObserving();
    }
    syndar.debug(*this, " Dereferencing resources.");
    // Needed even with the departures above: if the current client was neither occupant nor
    // observer, nothing has purged yet.
    purgeRoomData();
    _attributeManager.dispose();
    // Dispatched before `dispose()`, so listeners still find the room's id and `_syndar` in place,
    // though its members and attributes are gone.
    dispatchEvent(RoomEvent(RoomEvent::REMOVED));
    dispose();
    syndar.debug(*this, " Shutdown complete.");
}

void Room::dispose() {
    _syndar = {};
    _syncState.reset();
    _defaultClientClass.reset();
    _attributeManager.dispose();
    _memberListeners.cancelCallbacks();
    for (Members* members : {&_occupants, &_observers}) {
        members->clients.removeAll();
        members->count = 0;
        members->includesSelf = false;
    }
}

void Room::enter(Members& members, std::string_view line, RoomEvent::Type type) {
    if (isDisposed()) {
        return;
    }
    members.includesSelf = true;
    _syndar.info(*this, line);
    dispatchEvent(RoomEvent(type));
}

void Room::depart(Members& members, std::string_view line, RoomEvent::Type type) {
    if (isDisposed()) {
        return;
    }
    // Cleared before the test below, which reads it. A client that leaves but still observes keeps
    // the room data; ending the observation then purges it.
    members.includesSelf = false;
    if (!clientIsInRoom() && !clientIsObservingRoom()) {
        purgeRoomData();
    }
    _syndar.info(*this, line);
    dispatchEvent(RoomEvent(type));
}

void Room::announceResult(std::string_view line, RoomEvent::Type type, const std::string& status) {
    _syndar.info(*this, line, status);
    dispatchEvent(RoomEvent(type, {.status = status}));
}

// Empties the member lists and attributes but leaves `count` and `includesSelf` as they are;
// `dispose()` resets those.
void Room::purgeRoomData() {
    if (!isDisposed()) {
        RoomManager& rooms = _syndar->getRoomManager();
        for (const Members* members : {&_occupants, &_observers}) {
            for (const auto& [clientID, client] : members->clients.getAll()) {
                // Must come before the lists are cleared, as they supply the ids to forget.
                rooms.forgetMember(clientID, _roomID);
            }
        }
    }
    _memberListeners.cancelCallbacks();
    _syndar.debug(*this, " Clearing occupant list.");
    _occupants.clients.removeAll();
    _syndar.debug(*this, " Clearing observer list.");
    _observers.clients.removeAll();
    _syndar.debug(*this, " Clearing room attributes.");
    _attributeManager.removeAll();
}

}  // namespace syndar
