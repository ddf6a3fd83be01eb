#pragma once

#include "app/vos/FacebookFriend.h"

#include <cstddef>
#include <vector>

namespace platform {
class StoredValue;
}

namespace tessaro {

/// The player's Facebook friends, in the order in which the game server is asked about them and answers.
struct FacebookFriendList {
    /// Reads the `data` list of a friends reply. A reply without one gives no friends.
    [[nodiscard]] static FacebookFriendList fromReply(const platform::StoredValue& reply);

    [[nodiscard]] std::size_t length() const { return friends.size(); }

    std::vector<FacebookFriend> friends{};
};

}  // namespace tessaro
