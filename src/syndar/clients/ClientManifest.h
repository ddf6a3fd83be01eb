#pragma once

#include "syndar/attributes/AttributeCollection.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace syndar {

/// The server's description of one client and of its user account. Copies share the attribute collections.
struct ClientManifest {
    /// A room list is absent, empty, or ids joined by "|". An attribute text is name, value and options triples joined
    /// by "|". `scopeEntries` alternates a room id and the attribute text of that scope.
    [[nodiscard]] static ClientManifest deserialize(const std::string& clientID, const std::string& userID,
                                                    const OptionalText& occupiedRooms,
                                                    const OptionalText& observedRooms,
                                                    const std::string& globalAttributes,
                                                    std::span<const std::string> scopeEntries);

    /// The form in which a room describes one of its clients: no room lists, and only that room's scope.
    [[nodiscard]] static ClientManifest deserializeInRoom(const std::string& roomID, const std::string& clientID,
                                                          const std::string& userID,
                                                          const std::string& globalAttributes,
                                                          const std::string& roomAttributes);

    OptionalText clientID;
    OptionalText userID;
    std::optional<std::vector<std::string>> occupiedRoomIDs;
    std::optional<std::vector<std::string>> observedRoomIDs;
    /// The client's own attributes.
    std::shared_ptr<const AttributeCollection> transientAttributes = std::make_shared<AttributeCollection>();
    /// The attributes of the client's account.
    std::shared_ptr<const AttributeCollection> persistentAttributes = std::make_shared<AttributeCollection>();
};

}  // namespace syndar
