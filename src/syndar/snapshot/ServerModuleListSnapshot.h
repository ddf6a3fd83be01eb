#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/ModuleDefinition.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <vector>

namespace syndar {

/// The modules that run on the server.
class ServerModuleListSnapshot final : public Snapshot {
public:
    ServerModuleListSnapshot() : Snapshot(HRX::GET_SERVERMODULELIST_SNAPSHOT, Replies::DATA) {}

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<ModuleDefinition>> getModuleList() const { return _list; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<ModuleDefinition>> _list;
};

}  // namespace syndar
