#pragma once

#include "server/accounts/Account.h"

#include <functional>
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

/// All that needs a password hashed. The hashing is done in the background, so every answer comes later.
class AccountService {
public:
    using Creation = std::variant<Account, Refusal>;

    AccountService(AccountStore& accounts, Scheduler& scheduler, int startingCoins);

    void create(const Application& application, std::function<void(const Creation&)> done);

    /// Holds `password` against the one that the account has at the moment of the answer.
    void verify(AccountID id, const std::string& password, std::function<void(bool isRight)> done);

    /// An empty password changes nothing, and neither does any for a Facebook account, whose password is its id.
    void changePassword(AccountID id, const std::string& password, std::function<void(bool isChanged)> done);

private:
    void hash(const std::string& password, std::function<void(const std::string& hash)> done);

    /// Throws `Refusal`.
    [[nodiscard]] Account admit(const Application& application, const std::string& passwordHash);

    AccountStore& _accounts;
    Scheduler& _scheduler;
    int _startingCoins;
};

}  // namespace tessaro::server
