#include "syndar/accounts/AccountSet.h"

#include "syndar/accounts/UserAccount.h"
#include "syndar/utils/Maps.h"

namespace syndar {

void AccountSet::add(const std::shared_ptr<UserAccount>& account) {
    _accounts[account->getUserID()] = account;
}

std::shared_ptr<UserAccount> AccountSet::remove(const UserAccount& account) {
    return removeByUserID(account.getUserID());
}

std::shared_ptr<UserAccount> AccountSet::removeByUserID(const std::string& userID) {
    return takeValue(_accounts, userID);
}

std::shared_ptr<UserAccount> AccountSet::getByUserID(const std::string& userID) const {
    return valueAt(_accounts, userID);
}

std::shared_ptr<UserAccount> AccountSet::getByClient(const Client& client) const {
    for (const auto& [userID, account] : _accounts) {
        if (account->getInternalClient().get() == &client) {
            return account;
        }
    }
    return nullptr;
}

bool AccountSet::contains(const UserAccount& account) const {
    return containsUserID(account.getUserID());
}

}  // namespace syndar
