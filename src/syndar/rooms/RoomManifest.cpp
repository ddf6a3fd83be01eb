#include "syndar/rooms/RoomManifest.h"

#include "syndar/utils/Fields.h"

namespace syndar {

RoomManifest RoomManifest::deserialize(const std::string& roomID, const std::string& attributes,
                                       std::span<const std::string> clientFields, int occupantCount,
                                       int observerCount) {
    constexpr std::size_t FIELDS_PER_CLIENT = 5;
    constexpr std::string_view OCCUPANT_MARK = "0";

    const auto collection = std::make_shared<AttributeCollection>();
    const auto attributeFields = splitList(attributes);
    for (const auto pair : groupsFromEnd(attributeFields, 2)) {
        collection->setAttribute(pair[0], pair[1], std::nullopt);
    }

    RoomManifest manifest{roomID, occupantCount, observerCount, collection, {}, {}};
    for (const auto client : groupsFromEnd(clientFields, FIELDS_PER_CLIENT)) {
        auto& list = client[2] == OCCUPANT_MARK ? manifest.occupants : manifest.observers;
        list.push_back(ClientManifest::deserializeInRoom(roomID, client[0], client[1], client[3], client[4]));
    }
    return manifest;
}

}  // namespace syndar
