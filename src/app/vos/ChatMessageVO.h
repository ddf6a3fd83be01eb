#pragma once

#include <string>
#include <string_view>

namespace tessaro {

/// One line of a game's chat.
struct ChatMessageVO {
    static constexpr std::string_view MESSAGE_FROM_SERVER = "msgServer";
    static constexpr std::string_view MESSAGE_FROM_OPPONENT = "msgOpponent";
    static constexpr std::string_view MESSAGE_FROM_PLAYER = "msgPlayer";

    std::string sender{MESSAGE_FROM_SERVER};
    /// In the server's unit; the app only compares stamps.
    int timestamp = 0;
    std::string message;
    bool unread = false;
};

}  // namespace tessaro
