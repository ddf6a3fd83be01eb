#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Gateway.h"
#include "syndar/snapshot/Snapshot.h"

#include <vector>

namespace syndar {

/// The server's gateways and their figures.
class GatewaysSnapshot final : public Snapshot {
public:
    GatewaysSnapshot() : Snapshot(HRX::GET_GATEWAYS_SNAPSHOT, Replies::DATA) {}

    [[nodiscard]] std::vector<Gateway> getGateways() const { return _list; }

private:
    friend class SnapshotManager;

    std::vector<Gateway> _list;
};

}  // namespace syndar
