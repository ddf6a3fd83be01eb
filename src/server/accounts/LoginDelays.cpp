/*
 * Keeps one line of attempts for each pair of account and address, with at most one check or one
 * timer under way in it. `admit`, `settle` and an elapsed timer all end in `advance`, which starts
 * the next check, sets a timer or leaves the line at rest.
 */
#include "server/accounts/LoginDelays.h"

#include <algorithm>

namespace tessaro::server {

namespace {

constexpr std::size_t MINIMUM_SWEEP_SIZE = 1024;

}  // namespace

LoginDelays::LoginDelays(Scheduler& scheduler) : _scheduler(scheduler), _linesAfterLastSweep(MINIMUM_SWEEP_SIZE) {}

bool LoginDelays::isFull(const std::string& address) const {
    const auto count = _waitingByAddress.find(address);
    return count != _waitingByAddress.end() && count->second >= MAXIMUM_WAITING_PER_ADDRESS;
}

void LoginDelays::admit(AccountID account, const std::string& address, std::weak_ptr<const void> owner, Check check) {
    forgetOldFailures();
    Key key(account, address);
    _lines[key].waiting.push_back({std::move(owner), std::move(check)});
    ++_waitingByAddress[address];
    advance(key);
}

Duration LoginDelays::delayAfter(int failures) {
    if (failures < FREE_FAILURES) {
        return Duration::zero();
    }
    // The third failure in a row costs 1 s, the fourth 2 s, the eighth 32 s, and the ninth 60 s in
    // place of 64. The bound of 30 keeps the shift and the product in range however many follow.
    const int doublings = std::min(failures - FREE_FAILURES, 30);
    return std::min(FIRST_DELAY * (std::int64_t{1} << doublings), LONGEST_DELAY);
}

void LoginDelays::advance(const Key& key) {
    Line& line = _lines.at(key);
    if (line.isChecking || line.wait) {
        return;
    }
    while (!line.waiting.empty() && line.waiting.front().owner.expired()) {
        takeOutWaiting(key, line);
    }
    if (line.waiting.empty()) {
        // With failures on record the line stays, or the count would be lost between attempts.
        if (line.failures == 0) {
            _lines.erase(key);
        }
        return;
    }
    if (const WallTime now = _scheduler.now(); now < line.notBefore) {
        line.wait = _scheduler.after(line.notBefore - now, [this, key] {
            // Cleared first, or `advance` would take the wait as still going on and return.
            _lines.at(key).wait.reset();
            advance(key);
        });
        return;
    }
    const Check check = std::move(line.waiting.front().check);
    takeOutWaiting(key, line);
    // Set, and the attempt taken out, before the call: the check may settle before it returns,
    // which can even erase `line`.
    line.isChecking = true;
    check(line.failures >= FREE_FAILURES, [this, key](Outcome outcome) { settle(key, outcome); });
}

void LoginDelays::settle(const Key& key, Outcome outcome) {
    Line& line = _lines.at(key);
    line.isChecking = false;
    if (outcome != Outcome::Unknown) {
        line.failures = outcome == Outcome::Right ? 0 : line.failures + 1;
        line.notBefore = _scheduler.now() + delayAfter(line.failures);
    }
    advance(key);
}

void LoginDelays::takeOutWaiting(const Key& key, Line& line) {
    line.waiting.pop_front();
    if (const auto count = _waitingByAddress.find(key.second); --count->second == 0) {
        _waitingByAddress.erase(count);
    }
}

// Now and then, once the lines have doubled since, so that the work stays in proportion to the attempts.
void LoginDelays::forgetOldFailures() {
    // The first sweep comes at 2048 lines; one that leaves 1500 puts the next at 3000.
    if (_lines.size() < 2 * _linesAfterLastSweep) {
        return;
    }
    const WallTime now = _scheduler.now();
    std::erase_if(_lines, [now](const auto& entry) {
        const Line& line = entry.second;
        // Busy lines must stay, as their callbacks look them up with `at`.
        return !line.isChecking && !line.wait && line.waiting.empty() && line.notBefore + MEMORY <= now;
    });
    _linesAfterLastSweep = std::max(_lines.size(), MINIMUM_SWEEP_SIZE);
}

}  // namespace tessaro::server
