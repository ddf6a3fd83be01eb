#pragma once

#include "server/accounts/Account.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tessaro::server {

/// Spaces out the password checks of an account from an address once they keep failing, each wait longer than the
/// last, until a right password ends them. An owner who logs in from elsewhere does not wait for a guesser's checks.
class LoginDelays {
public:
    /// Failures that cost nothing, for the player who mistypes.
    static constexpr int FREE_FAILURES = 3;
    static constexpr Duration FIRST_DELAY = std::chrono::seconds(1);
    static constexpr Duration LONGEST_DELAY = std::chrono::minutes(1);

    /// An address with this many attempts waiting is asked to wait before it asks again.
    static constexpr int MAXIMUM_WAITING_PER_ADDRESS = 64;

    /// The failures of an address are forgotten this long after the last, as long as it tries nothing in between.
    static constexpr Duration MEMORY = std::chrono::hours(1);

    /// A check that could not be made, as when the account could not be read, counts neither way.
    enum class Outcome { Right, Wrong, Unknown };

    /// To be called once with what the check found.
    using Settle = std::function<void(Outcome outcome)>;

    /// Told whether it has waited for earlier failures.
    using Check = std::function<void(bool isSlowed, Settle settle)>;

    explicit LoginDelays(Scheduler& scheduler);

    [[nodiscard]] bool isFull(const std::string& address) const;

    /// Runs `check` once the attempts before it from `address` on `account` have been settled and its wait is over,
    /// unless `owner` has gone by then.
    void admit(AccountID account, const std::string& address, std::weak_ptr<const void> owner, Check check);

private:
    using Key = std::pair<AccountID, std::string>;

    struct Attempt {
        std::weak_ptr<const void> owner;
        Check check;
    };

    struct Line {
        int failures = 0;
        WallTime notBefore{};
        bool isChecking = false;
        std::deque<Attempt> waiting;
        Timer wait;
    };

    [[nodiscard]] static Duration delayAfter(int failures);

    void advance(const Key& key);
    void settle(const Key& key, Outcome outcome);
    void takeOutWaiting(const Key& key, Line& line);
    void forgetOldFailures();

    Scheduler& _scheduler;
    std::map<Key, Line> _lines;
    std::map<std::string, int> _waitingByAddress;
    std::size_t _linesAfterLastSweep = 0;
};

}  // namespace tessaro::server
