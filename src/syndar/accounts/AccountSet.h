#pragma once

#include <map>
#include <memory>
#include <string>

namespace syndar {

class Client;
class UserAccount;

/// Accounts by user id.
using AccountMap = std::map<std::string, std::shared_ptr<UserAccount>>;

/// Accounts with distinct user ids. Look-ups and removals give null for an account that is not held.
class AccountSet {
public:
    void add(const std::shared_ptr<UserAccount>& account);
    std::shared_ptr<UserAccount> remove(const UserAccount& account);
    std::shared_ptr<UserAccount> removeByUserID(const std::string& userID);
    void removeAll() { _accounts.clear(); }

    [[nodiscard]] std::shared_ptr<UserAccount> getByUserID(const std::string& userID) const;
    [[nodiscard]] std::shared_ptr<UserAccount> getByClient(const Client& client) const;
    [[nodiscard]] bool contains(const UserAccount& account) const;
    [[nodiscard]] bool containsUserID(const std::string& userID) const { return _accounts.contains(userID); }
    [[nodiscard]] int length() const { return static_cast<int>(_accounts.size()); }
    [[nodiscard]] const AccountMap& getAll() const { return _accounts; }

private:
    AccountMap _accounts;
};

}  // namespace syndar
