/*
 * Makes accounts, checks logins and changes passwords, with the slow hashing handed to `_hashes`
 * under the asker's address and the rest done on the event loop once the hash is ready. A login
 * first waits its turn in `_delays`, and its outcome must be settled there before the next attempt
 * on that account from that address can go on. Password changes are counted in `_changes`, where
 * checks of the same account are parked until the last change has ended. The callbacks hold a bare
 * `this`, so the service must outlive whatever it has submitted.
 */
#include "server/accounts/AccountService.h"

#include "server/base/Log.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/storage/AccountStore.h"

#include <exception>
#include <utility>

namespace tessaro::server {

namespace {

using Reason = Refusal::Reason;

constexpr std::size_t MAXIMUM_NAME_LENGTH = 100;
constexpr std::size_t MAXIMUM_ADDRESS_LENGTH = 254;

// A text that is too long comes back shorter from `firstCharacters`, so the comparison fails and
// it is turned down, not cut.
bool isPlainLine(std::string_view text, std::size_t maximumLength) {
    return firstCharacters(text, maximumLength) == text && !hasControlCharacter(text);
}

/// Names and user ids travel in lists that are split at "|".
bool isName(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos && text.find('|') == std::string_view::npos &&
           isPlainLine(text, MAXIMUM_NAME_LENGTH);
}

bool isAddress(std::string_view text) {
    return text.find('@') != std::string_view::npos && isPlainLine(text, MAXIMUM_ADDRESS_LENGTH);
}

/// The name is taken as trimmed.
void checkForm(const Application& application) {
    const bool isFacebook = application.kind == Account::Kind::Facebook;
    if (!isName(trimBlanks(application.name))) {
        throw Refusal(Reason::InvalidDetails, "That user name is not allowed");
    }
    if (!isAddress(application.address) && !(isFacebook && application.address.empty())) {
        throw Refusal(Reason::InvalidDetails, "That is not an e-mail address");
    }
    // For a Facebook account the password field carries the user id, which `admit` stores as such,
    // so it has to pass as a name. For the other kind only an empty one is refused.
    if (isFacebook ? !isName(application.password) : application.password.empty()) {
        throw Refusal(Reason::InvalidDetails, "That password is not allowed");
    }
}

void requireHash(const std::string& passwordHash) {
    if (passwordHash.empty()) {
        throw std::runtime_error("there is no memory to hash a password in");
    }
}

}  // namespace

AccountService::AccountService(AccountStore& accounts, Scheduler& scheduler, int startingCoins)
    : _accounts(accounts),
      _scheduler(scheduler),
      _startingCoins(startingCoins),
      _hashes(scheduler),
      _delays(scheduler) {}

// A login waits in the delays and then in the hash queue, while creations and changes wait in the
// queue alone, so either being full counts.
bool AccountService::isBusyFor(const std::string& address) const {
    return _hashes.isFull(address) || _delays.isFull(address);
}

void AccountService::create(const Application& application, const Requester& requester,
                            std::function<void(const Creation&)> done) {
    hash(requester.address, application.password,
         [this, application, done = std::move(done)](const std::string& passwordHash) {
             Creation creation;
             try {
                 requireHash(passwordHash);
                 creation = admit(application, passwordHash);
             } catch (const Refusal& refusal) {
                 // `Refusal` is itself a `std::exception`, so it has to be caught first, or a
                 // taken name would be logged and answered as `Unmade`.
                 creation = refusal;
             } catch (const std::exception& error) {
                 logLine(std::string("cannot make an account: ") + error.what());
                 creation = Unmade();
             }
             done(creation);
         });
}

Account AccountService::admit(const Application& application, const std::string& passwordHash) {
    checkForm(application);
    Account account{
        .kind = application.kind,
        .userID = application.kind == Account::Kind::Facebook ? application.password : randomToken(),
        .name = std::string(trimBlanks(application.name)),
        .address = application.address,
        .passwordHash = passwordHash,
        .coins = _startingCoins,
    };
    // These lookups and `add` run in one go on the event loop, after the hashing. Of two
    // applications for one name that are hashed side by side, the second to get here finds the
    // first's account; lookups made before the hashing would have let both through.
    if (_accounts.findByName(account.name)) {
        throw Refusal(Reason::NameTaken, "That user name is already in use");
    }
    if (_accounts.findByAddress(account.address)) {
        throw Refusal(Reason::AddressTaken, "That e-mail address already has an account");
    }
    if (_accounts.findByUserID(account.userID)) {
        throw Refusal(Reason::UserIDTaken, "That Facebook user already has an account");
    }
    _accounts.add(account);
    return account;
}

void AccountService::verify(AccountID id, const Requester& requester, const std::string& password,
                            std::function<void(const Verdict&)> done) {
    using Outcome = LoginDelays::Outcome;
    _delays.admit(id, requester.address, requester.owner,
                  [this, id, address = requester.address, password,
                   done = std::move(done)](bool isSlowed, const LoginDelays::Settle& settle) {
                      check(id, address, password, [settle, done, isSlowed](Outcome outcome) {
                          // Settled first, so that a `done` that throws cannot keep the later
                          // attempts waiting.
                          settle(outcome);
                          done({outcome == Outcome::Right, isSlowed, outcome != Outcome::Unknown});
                      });
                  });
}

void AccountService::check(AccountID id, const std::string& address, const std::string& password,
                           std::function<void(LoginDelays::Outcome)> done) {
    using Outcome = LoginDelays::Outcome;
    // A parked check starts over from here, so it reads the hash that the changes have left.
    if (const auto changes = _changes.find(id); changes != _changes.end()) {
        changes->second.checksAfter.push_back(
            [this, id, address, password, done = std::move(done)] { check(id, address, password, done); });
        return;
    }
    const auto passwordHash = storedHash(id);
    if (!passwordHash) {
        done(Outcome::Unknown);
        return;
    }
    // Written by the work on its own thread and read only in the answer, which runs after it.
    const auto isRight = std::make_shared<bool>(false);
    _hashes.submit(
        address, [password, passwordHash = *passwordHash, isRight] { *isRight = matchesHash(password, passwordHash); },
        [this, id, address, password, passwordHash = *passwordHash, isRight, done = std::move(done)] {
            // The password may have changed during the matching. If the work compared with hash A
            // and the account now has B, its result says nothing of the current password, so the
            // check starts over with B, or is parked if another change is under way.
            const auto currentHash = storedHash(id);
            if (!currentHash) {
                done(Outcome::Unknown);
            } else if (*currentHash == passwordHash) {
                done(*isRight ? Outcome::Right : Outcome::Wrong);
            } else {
                check(id, address, password, done);
            }
        });
}

std::optional<std::string> AccountService::storedHash(AccountID id) const {
    try {
        return _accounts.get(id).passwordHash;
    } catch (const std::exception& error) {
        logLine(std::string("cannot check a password: ") + error.what());
        return std::nullopt;
    }
}

void AccountService::changePassword(AccountID id, const Requester& requester, const std::string& password,
                                    std::function<void(PasswordChange)> done) {
    // Read before the change is counted: an error thrown by `get` after that would leave
    // `underWay` above zero, and the account's checks waiting for good.
    const bool isAllowed = !password.empty() && _accounts.get(id).kind == Account::Kind::Email;
    ++_changes[id].underWay;
    hash(requester.address, password, [this, id, isAllowed, done = std::move(done)](const std::string& passwordHash) {
        const bool isChanged = isAllowed && !passwordHash.empty();
        std::exception_ptr failure;
        try {
            if (isChanged) {
                _accounts.setPasswordHash(id, passwordHash);
            }
            // Asked outside the branch, so a missing hash ends as `Failed` even where the password
            // was not to be changed.
            requireHash(passwordHash);
        } catch (...) {
            failure = std::current_exception();
        }
        // Whoever is told may throw, and so may the checks that waited for the change: neither may keep the other
        // from running, nor the account's logins waiting for the change.
        std::exception_ptr checking;
        try {
            endChange(id);
        } catch (...) {
            checking = std::current_exception();
        }
        if (failure) {
            done(PasswordChange::Failed);
            std::rethrow_exception(failure);
        }
        done(isChanged ? PasswordChange::Changed : PasswordChange::Unchanged);
        if (checking) {
            std::rethrow_exception(checking);
        }
    });
}

void AccountService::endChange(AccountID id) {
    const auto changes = _changes.find(id);
    if (--changes->second.underWay > 0) {
        return;
    }
    // The checks are taken out and the entry erased before they run, since `check` would otherwise
    // find the entry and park itself again.
    const std::vector<Task> checks = std::move(changes->second.checksAfter);
    _changes.erase(changes);
    // Until its check ends, each holds up the later logins from its address, so one that throws must not keep the
    // others from being made.
    std::exception_ptr failure;
    for (const Task& check : checks) {
        try {
            check();
        } catch (...) {
            // The first error is kept: if the second and third of three checks throw, all three
            // have been started and the second's error is thrown on.
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void AccountService::hash(const std::string& address, const std::string& password,
                          std::function<void(const std::string&)> done) {
    const auto result = std::make_shared<std::string>();
    _hashes.submit(
        address, [password, result] { *result = hashPassword(password); },
        [result, done = std::move(done)] { done(*result); });
}

}  // namespace tessaro::server
