/*
 * Turns a friends reply into records in the reply's order, leaving `installed` false.
 */
#include "app/vos/FacebookFriendList.h"

#include "platform/runtime/StoredValue.h"

namespace tessaro {

FacebookFriendList FacebookFriendList::fromReply(const platform::StoredValue& reply) {
    FacebookFriendList list;
    if (const auto* entries = reply["data"].asList()) {
        for (const auto& entry : *entries) {
            // A missing name or id becomes empty text and the entry is kept, so that positions
            // still match the reply.
            list.friends.push_back(
                {.name = entry["name"].asText().value_or(""), .id = entry["id"].asText().value_or("")});
        }
    }
    return list;
}

}  // namespace tessaro
