#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// The user id of every account on the server.
class AccountListSnapshot final : public Snapshot {
public:
    AccountListSnapshot() : Snapshot(HRX::GET_ACCOUNTLIST_SNAPSHOT, Replies::DATA) {}

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<std::string>> getAccountList() const { return _list; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<std::string>> _list;
};

}  // namespace syndar
