#pragma once

#include "server/accounts/Account.h"

#include <cstddef>
#include <map>

namespace tessaro::server {

/// What the players of a game may say to each other.
namespace ChatLimits {

/// In characters. A longer line is cut.
inline constexpr std::size_t LINE_LENGTH = 1000;

/// A game keeps its latest lines, which are all that a player who opens it is shown.
inline constexpr int LINES_KEPT = 200;

/// A player may say this many lines at once, and then one more each `LINE_INTERVAL`.
inline constexpr int BURST = 10;
inline constexpr Duration LINE_INTERVAL = std::chrono::seconds(2);

}  // namespace ChatLimits

/// Holds each player to the chat rate, in every game and on every link alike.
class ChatRate {
public:
    /// Whether `player` may say a line at `now`. If so, it is counted.
    [[nodiscard]] bool admits(AccountID player, WallTime now);

private:
    void forgetThoseCaughtUp(WallTime now);

    /// When each player who has spoken lately may say a whole burst again.
    std::map<AccountID, WallTime> _caughtUpAt;
    WallTime _nextSweep{};
};

}  // namespace tessaro::server
