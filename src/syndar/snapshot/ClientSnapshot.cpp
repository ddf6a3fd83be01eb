#include "syndar/snapshot/ClientSnapshot.h"

#include "syndar/hrx/HRX.h"

namespace syndar {

ClientSnapshot::ClientSnapshot(const std::string& clientID)
    : Snapshot(HRX::GET_CLIENT_SNAPSHOT, Replies::DATA_AND_STATUS, {clientID}) {}

OptionalText ClientSnapshot::getClientID() const {
    return _manifest ? _manifest->clientID : std::nullopt;
}

OptionalText ClientSnapshot::getUserID() const {
    return _manifest ? _manifest->userID : std::nullopt;
}

std::optional<std::vector<std::string>> ClientSnapshot::getOccupiedRoomIDs() const {
    return _manifest ? _manifest->occupiedRoomIDs : std::nullopt;
}

std::optional<std::vector<std::string>> ClientSnapshot::getObservedRoomIDs() const {
    return _manifest ? _manifest->observedRoomIDs : std::nullopt;
}

OptionalText ClientSnapshot::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _manifest ? _manifest->transientAttributes->getAttribute(name, scope) : std::nullopt;
}

std::optional<AttributeMap> ClientSnapshot::getAttributes() const {
    return _manifest ? std::optional(_manifest->transientAttributes->getAll()) : std::nullopt;
}

}  // namespace syndar
