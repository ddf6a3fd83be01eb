/*
 * Answers questions about one room from a single optional manifest, which SnapshotManager replaces
 * as a whole at each load. Each getter checks for the manifest first and gives none, an empty list
 * or 0 without it. The getters return copies, so a later load doesn't change what a caller already
 * holds.
 */
#include "syndar/snapshot/RoomSnapshot.h"

#include "syndar/hrx/HRX.h"

#include <algorithm>

namespace syndar {
namespace {

// Searches backwards, so if an id is listed twice the later entry wins.
std::optional<ClientManifest> findFromEnd(const std::vector<ClientManifest>& clients, const std::string& clientID) {
    const auto found = std::find_if(clients.rbegin(), clients.rend(),
                                    [&](const ClientManifest& client) { return client.clientID == clientID; });
    return found == clients.rend() ? std::nullopt : std::optional(*found);
}

// The list can be shorter than the announced count: 3 listed and 10 announced give 10, while 3
// listed and 0 announced give 3.
int countOf(const std::vector<ClientManifest>& clients, int announced) {
    return std::max(static_cast<int>(clients.size()), announced);
}

}  // namespace

// Without update levels the third argument is still sent, as empty text, so the number of
// arguments stays the same.
RoomSnapshot::RoomSnapshot(const std::string& roomID, const std::string& password,
                           const std::optional<UpdateLevels>& updateLevels)
    : Snapshot(HRX::GET_ROOM_SNAPSHOT, Replies::DATA_AND_STATUS,
               {roomID, password, updateLevels ? std::to_string(updateLevels->toInt()) : ""}) {}

OptionalText RoomSnapshot::getRoomID() const {
    return _manifest ? OptionalText(_manifest->roomID) : std::nullopt;
}

OptionalText RoomSnapshot::getAttribute(const std::string& name) const {
    return _manifest ? _manifest->attributes->getAttribute(name) : std::nullopt;
}

std::optional<AttributeMap> RoomSnapshot::getAttributes() const {
    return _manifest ? std::optional(_manifest->attributes->getAll()) : std::nullopt;
}

// An empty list means either no load yet or no occupants; getRoomID tells the two apart.
std::vector<ClientManifest> RoomSnapshot::getOccupants() const {
    return _manifest ? _manifest->occupants : std::vector<ClientManifest>();
}

std::vector<ClientManifest> RoomSnapshot::getObservers() const {
    return _manifest ? _manifest->observers : std::vector<ClientManifest>();
}

std::optional<ClientManifest> RoomSnapshot::getOccupant(const std::string& clientID) const {
    return _manifest ? findFromEnd(_manifest->occupants, clientID) : std::nullopt;
}

std::optional<ClientManifest> RoomSnapshot::getObserver(const std::string& clientID) const {
    return _manifest ? findFromEnd(_manifest->observers, clientID) : std::nullopt;
}

int RoomSnapshot::getNumOccupants() const {
    return _manifest ? countOf(_manifest->occupants, _manifest->occupantCount) : 0;
}

int RoomSnapshot::getNumObservers() const {
    return _manifest ? countOf(_manifest->observers, _manifest->observerCount) : 0;
}

}  // namespace syndar
