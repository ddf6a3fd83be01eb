#pragma once

#include "syndar/clients/ClientListEntry.h"
#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <vector>

namespace syndar {

/// Every client on the server.
class ClientListSnapshot final : public Snapshot {
public:
    ClientListSnapshot() : Snapshot(HRX::GET_CLIENTLIST_SNAPSHOT, Replies::DATA) {}

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<ClientListEntry>> getClientList() const { return _list; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<ClientListEntry>> _list;
};

}  // namespace syndar
