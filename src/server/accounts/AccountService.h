#pragma once

#include "server/accounts/Account.h"
#include "server/accounts/HashQueue.h"
#include "server/accounts/LoginDelays.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace tessaro::server {

class AccountStore;
class Refusal;

/// What a new player gives.
struct Application {
    Account::Kind kind;
    std::string name;
    std::string address;
    std::string password;
};

/// Who asks for a password to be hashed. The address is where from, and the requests of each address take turns.
struct Requester {
    std::string address;

    /// Whatever must still be there for a login's answer to matter.
    std::weak_ptr<const void> owner;
};

/// What became of a password change. One that failed has left the password as it was.
enum class PasswordChange { Changed, Unchanged, Failed };

struct Verdict {
    bool isRight = false;

    /// Whether the check had to wait for failures before it.
    bool wasSlowed = false;

    /// False if the password could not be held against the account's, as when the account could not be read.
    bool wasChecked = true;
};

/// An account that could be neither made nor turned down, as when the store could not be read.
struct Unmade {};

/// All that needs a password hashed. The hashing is done in the background, so every answer comes later.
class AccountService {
public:
    using Creation = std::variant<Account, Refusal, Unmade>;

    AccountService(AccountStore& accounts, Scheduler& scheduler, int startingCoins);

    /// Whether the address has so much waiting already that it is to ask for no more.
    [[nodiscard]] bool isBusyFor(const std::string& address) const;

    void create(const Application& application, const Requester& requester, std::function<void(const Creation&)> done);

    /// Holds `password` against the one that the account has at the moment of the answer.
    void verify(AccountID id, const Requester& requester, const std::string& password,
                std::function<void(const Verdict&)> done);

    /// An empty password changes nothing, and neither does any for a Facebook account, whose password is its id. If the
    /// change cannot be made, `done` is told so before the error is thrown on.
    void changePassword(AccountID id, const Requester& requester, const std::string& password,
                        std::function<void(PasswordChange change)> done);

private:
    struct Changes {
        int underWay = 0;
        std::vector<Task> checksAfter;
    };

    /// The hash is empty if there was no memory for it.
    void hash(const std::string& address, const std::string& password,
              std::function<void(const std::string& hash)> done);
    void check(AccountID id, const std::string& address, const std::string& password,
               std::function<void(LoginDelays::Outcome)> done);

    /// None if the account cannot be read. A check must end even then, or the account's next logins would wait for it.
    [[nodiscard]] std::optional<std::string> storedHash(AccountID id) const;

    /// Once no change of the account is under way, runs the checks that waited for them.
    void endChange(AccountID id);

    /// Throws `Refusal`.
    [[nodiscard]] Account admit(const Application& application, const std::string& passwordHash);

    AccountStore& _accounts;
    Scheduler& _scheduler;
    int _startingCoins;
    HashQueue _hashes;
    LoginDelays _delays;

    /// A check waits for the changes under way, so that a new password holds as soon as its change is answered.
    std::map<AccountID, Changes> _changes;
};

}  // namespace tessaro::server
