#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// The addresses that the server has banned.
class BannedListSnapshot final : public Snapshot {
public:
    BannedListSnapshot() : Snapshot(HRX::GET_BANNED_LIST_SNAPSHOT, Replies::DATA) {}

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<std::string>> getBannedList() const { return _list; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<std::string>> _list;
};

}  // namespace syndar
