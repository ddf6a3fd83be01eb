#pragma once

#include "syndar/clients/ClientManifest.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// One client with its own attributes. Every getter gives none before the first load.
class ClientSnapshot final : public Snapshot {
public:
    explicit ClientSnapshot(const std::string& clientID);

    [[nodiscard]] OptionalText getClientID() const;
    [[nodiscard]] OptionalText getUserID() const;
    [[nodiscard]] std::optional<std::vector<std::string>> getOccupiedRoomIDs() const;
    [[nodiscard]] std::optional<std::vector<std::string>> getObservedRoomIDs() const;
    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const;
    [[nodiscard]] std::optional<AttributeMap> getAttributes() const;

private:
    friend class SnapshotManager;

    std::optional<ClientManifest> _manifest;
};

}  // namespace syndar
