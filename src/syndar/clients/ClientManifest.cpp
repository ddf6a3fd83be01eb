#include "syndar/clients/ClientManifest.h"

#include "syndar/attributes/AttributeOptions.h"
#include "syndar/utils/Fields.h"

#include <array>

namespace syndar {
namespace {

std::optional<std::vector<std::string>> readRoomIDs(const OptionalText& text) {
    return text ? std::optional(splitList(*text)) : std::nullopt;
}

}  // namespace

ClientManifest ClientManifest::deserialize(const std::string& clientID, const std::string& userID,
                                           const OptionalText& occupiedRooms, const OptionalText& observedRooms,
                                           const std::string& globalAttributes,
                                           std::span<const std::string> scopeEntries) {
    const auto transient = std::make_shared<AttributeCollection>();
    const auto persistent = std::make_shared<AttributeCollection>();
    const auto readScope = [&](const OptionalText& scope, const std::string& text) {
        const auto fields = splitList(text);
        for (const auto triple : groupsFromEnd(fields, 3)) {
            const auto& collection = hasFlag(triple[2], AttributeOptions::FLAG_PERSISTENT) ? persistent : transient;
            collection->setAttribute(triple[0], triple[1], scope);
        }
    };

    readScope(std::nullopt, globalAttributes);
    for (const auto entry : groupsFromStart(scopeEntries, 2)) {
        readScope(entry[0], entry[1]);
    }
    return {noneIfEmpty(clientID),      noneIfEmpty(userID), readRoomIDs(occupiedRooms),
            readRoomIDs(observedRooms), transient,           persistent};
}

ClientManifest ClientManifest::deserializeInRoom(const std::string& roomID, const std::string& clientID,
                                                 const std::string& userID, const std::string& globalAttributes,
                                                 const std::string& roomAttributes) {
    return deserialize(clientID, userID, {}, {}, globalAttributes, std::array{roomID, roomAttributes});
}

}  // namespace syndar
