#pragma once

#include <string>

namespace tessaro {

/// One of the player's Facebook friends.
struct FacebookFriend {
    friend bool operator==(const FacebookFriend&, const FacebookFriend&) = default;

    std::string name{};
    std::string id{};

    /// Whether the friend has an account in the game. Only the game server can tell.
    bool installed = false;
};

}  // namespace tessaro
