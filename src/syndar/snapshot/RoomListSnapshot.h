#pragma once

#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace syndar {

/// The full ids of the rooms under a qualifier.
class RoomListSnapshot final : public Snapshot {
public:
    explicit RoomListSnapshot(const std::string& qualifier = "", bool recursive = false);

    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<std::string>> getRoomList() const { return _roomList; }
    /// The request, as the server echoed it.
    [[nodiscard]] const OptionalText& getQualifier() const { return _qualifier; }
    [[nodiscard]] bool getRecursive() const { return _isRecursive; }

private:
    friend class SnapshotManager;

    std::optional<std::vector<std::string>> _roomList;
    OptionalText _qualifier;
    bool _isRecursive = false;
};

}  // namespace syndar
