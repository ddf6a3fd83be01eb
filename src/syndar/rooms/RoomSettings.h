#pragma once

#include "syndar/utils/OptionalText.h"

#include <optional>
#include <string>

namespace syndar {

/// The settings of a room, which the server keeps as three reserved room attributes. Each may be unset.
struct RoomSettings {
    /// What a client must give to join or observe the room.
    OptionalText password{};
    std::optional<int> maxClients{};
    /// Whether the server removes the room when its last client leaves.
    std::optional<bool> removeOnEmpty{};

    /// The wire form, with the defaults in place of unset fields: removed when empty, no limit, no password.
    [[nodiscard]] std::string serialize() const;
};

}  // namespace syndar
