#pragma once

#include "syndar/clients/ClientManifest.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>

namespace syndar {

/// One user account with its attributes. Every getter gives none before the first load.
class AccountSnapshot final : public Snapshot {
public:
    explicit AccountSnapshot(const std::string& userID);

    [[nodiscard]] OptionalText getUserID() const;
    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const;
    [[nodiscard]] std::optional<AttributeMap> getAttributes() const;

private:
    friend class SnapshotManager;

    std::optional<ClientManifest> _manifest;
};

}  // namespace syndar
