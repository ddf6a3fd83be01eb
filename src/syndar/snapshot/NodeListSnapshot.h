#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// The names of the server's nodes.
class NodeListSnapshot final : public Snapshot {
public:
    NodeListSnapshot() : Snapshot(HRX::GET_NODELIST_SNAPSHOT, Replies::DATA) {}

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<std::string>> getNodeList() const { return _list; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<std::string>> _list;
};

}  // namespace syndar
