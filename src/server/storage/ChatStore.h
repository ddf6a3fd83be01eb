#pragma once

#include "server/games/Game.h"

#include <vector>

namespace tessaro::server {

class Database;

struct ChatLine {
    /// Counts a game's lines, from 1.
    int stamp = 0;
    AccountID sender = NOBODY;
    std::string text;

    /// Whether the other player has been shown it.
    bool isDelivered = false;
};

/// What the players of each game have said: the latest `ChatLimits::LINES_KEPT` lines of each.
class ChatStore {
public:
    explicit ChatStore(Database& database);

    /// Returns the line's stamp.
    int add(GameID game, const ChatLine& line);

    /// The last `count` lines, oldest first. Those that `reader` was sent count as delivered from now on.
    [[nodiscard]] std::vector<ChatLine> deliver(GameID game, AccountID reader, int count);

private:
    Database& _database;
};

}  // namespace tessaro::server
