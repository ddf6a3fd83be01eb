#pragma once

#include "server/base/Scheduler.h"

#include <algorithm>
#include <deque>
#include <map>

namespace tessaro::server {

/// Lets each key do something a number of times in any stretch of time of a given length.
template <class Key>
class Allowance {
public:
    Allowance(int count, Duration period) : _count(count), _period(period) {}

    /// Counts the use if it is allowed.
    [[nodiscard]] bool use(const Key& key, WallTime now) {
        std::deque<WallTime>& uses = _uses[key];
        while (!uses.empty() && uses.front() <= now - _period) {
            uses.pop_front();
        }
        if (std::ssize(uses) >= _count) {
            return false;
        }
        uses.push_back(now);
        forgetIdleKeys(now);
        return true;
    }

private:
    /// Now and then, once the keys have doubled since, so that the work stays in proportion to the uses.
    void forgetIdleKeys(WallTime now) {
        if (_uses.size() < 2 * _keysAfterLastSweep) {
            return;
        }
        std::erase_if(_uses,
                      [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - _period; });
        _keysAfterLastSweep = std::max(_uses.size(), MINIMUM_SWEEP_SIZE);
    }

    static constexpr std::size_t MINIMUM_SWEEP_SIZE = 512;

    int _count;
    Duration _period;
    std::map<Key, std::deque<WallTime>> _uses;
    std::size_t _keysAfterLastSweep = MINIMUM_SWEEP_SIZE;
};

}  // namespace tessaro::server
