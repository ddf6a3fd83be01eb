#pragma once

#include "syndar/rooms/RoomManifest.h"
#include "syndar/rooms/UpdateLevels.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// One room with its attributes and clients. Before the first load it has no id, no attributes and no clients.
class RoomSnapshot final : public Snapshot {
public:
    explicit RoomSnapshot(const std::string& roomID, const std::string& password = "",
                          const std::optional<UpdateLevels>& updateLevels = {});

    [[nodiscard]] OptionalText getRoomID() const;
    [[nodiscard]] OptionalText getAttribute(const std::string& name) const;
    [[nodiscard]] std::optional<AttributeMap> getAttributes() const;
    [[nodiscard]] std::vector<ClientManifest> getOccupants() const;
    [[nodiscard]] std::vector<ClientManifest> getObservers() const;
    [[nodiscard]] std::optional<ClientManifest> getOccupant(const std::string& clientID) const;
    [[nodiscard]] std::optional<ClientManifest> getObserver(const std::string& clientID) const;
    /// The larger of the list's length and the count that the server announced.
    [[nodiscard]] int getNumOccupants() const;
    [[nodiscard]] int getNumObservers() const;

private:
    friend class SnapshotManager;

    std::optional<RoomManifest> _manifest;
};

}  // namespace syndar
