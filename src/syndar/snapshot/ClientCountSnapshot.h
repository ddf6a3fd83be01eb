#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

namespace syndar {

/// The number of clients on the server.
class ClientCountSnapshot final : public Snapshot {
public:
    ClientCountSnapshot() : Snapshot(HRX::GET_CLIENTCOUNT_SNAPSHOT, Replies::DATA_AND_STATUS) {}

    [[nodiscard]] int getCount() const { return _count; }

private:
    friend class SnapshotManager;

    int _count = 0;
};

}  // namespace syndar
