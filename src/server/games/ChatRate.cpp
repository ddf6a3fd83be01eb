#include "server/games/ChatRate.h"

#include <algorithm>

namespace tessaro::server {

namespace {

constexpr Duration SWEEP_INTERVAL = std::chrono::minutes(1);

}  // namespace

bool ChatRate::admits(AccountID player, WallTime now) {
    forgetThoseCaughtUp(now);
    WallTime& caughtUpAt = _caughtUpAt.try_emplace(player, now).first->second;
    caughtUpAt = std::max(caughtUpAt, now);
    if (caughtUpAt - now > (ChatLimits::BURST - 1) * ChatLimits::LINE_INTERVAL) {
        return false;
    }
    caughtUpAt += ChatLimits::LINE_INTERVAL;
    return true;
}

// Every player who has spoken keeps an entry until then, so that the map is no larger than the players of a while.
void ChatRate::forgetThoseCaughtUp(WallTime now) {
    if (now < _nextSweep) {
        return;
    }
    std::erase_if(_caughtUpAt, [now](const auto& entry) { return entry.second <= now; });
    _nextSweep = now + SWEEP_INTERVAL;
}

}  // namespace tessaro::server
