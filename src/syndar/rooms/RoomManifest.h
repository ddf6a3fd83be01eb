#pragma once

#include "syndar/clients/ClientManifest.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace syndar {

/// The whole state of one room, as the server sends it. Copies share the attribute collection.
struct RoomManifest {
    /// `attributes` is names and values joined by "|". `clientFields` holds five texts for each client: client id, user
    /// id, "0" for an occupant, its global attributes and its attributes in this room.
    [[nodiscard]] static RoomManifest deserialize(const std::string& roomID, const std::string& attributes,
                                                  std::span<const std::string> clientFields, int occupantCount,
                                                  int observerCount);

    std::string roomID;
    int occupantCount = 0;
    int observerCount = 0;
    std::shared_ptr<const AttributeCollection> attributes = std::make_shared<AttributeCollection>();
    /// Both lists are in the reverse order of the message.
    std::vector<ClientManifest> occupants;
    std::vector<ClientManifest> observers;
};

}  // namespace syndar
