#include "syndar/Status.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/ClientManager.h"

namespace syndar {

void AccountManager::login(const OptionalText& userID, const OptionalText& password) {
    if (isSelfLoggedIn()) {
        warn("User [", userID,
             "]: Login attempt ignored. Already logged in. Current client must logoff before logging in again.");
        fireLoginResult(userID, std::string(Status::ERROR));
    } else if (!userID) {
        warn("Login attempt failed. No userID supplied.");
    } else if (!password) {
        warn("Login attempt failed for user [", userID, "] failed. No password supplied.");
    } else {
        messages().sendHRX(HRX::LOGIN, userID, password);
    }
}

void AccountManager::logoff(const OptionalText& userID, const std::string& password) {
    if (!userID) {
        if (isSelfLoggedIn()) {
            selfAccount()->logoff();
        } else {
            warn("Logoff failed. The current user is not logged in.");
        }
        return;
    }
    if (userID->empty()) {
        warn("Logoff failed. Supplied userID must not be the empty string.");
        return;
    }
    if (password.empty() && !isSelfLoggedIn()) {
        warn("Logoff: no password supplied. Operation will fail unless sender is an administrator.");
    }
    messages().sendHRX(HRX::LOGOFF, userID, password);
}

void AccountManager::createAccount(const std::string& userID, const OptionalText& password) {
    if (!hasUserID("Create account", userID)) {
        return;
    }
    if (!password) {
        warn("Create account failed. No password supplied.");
        return;
    }
    messages().sendHRX(HRX::CREATE_ACCOUNT, userID, password);
}

void AccountManager::removeAccount(const std::string& userID, const OptionalText& password) {
    if (!hasUserID("Remove account", userID)) {
        return;
    }
    if (!password) {
        warn("Remove account: no password supplied. Removal will fail unless sender is an administrator.");
    }
    messages().sendHRX(HRX::REMOVE_ACCOUNT, userID, password);
}

void AccountManager::changePassword(const std::string& userID, const std::string& newPassword,
                                    const std::string& oldPassword) {
    if (!hasUserID("Change password", userID)) {
        return;
    }
    if (newPassword.empty()) {
        warn("Change password failed for account [", userID, "]. No new password supplied.");
        return;
    }
    if (oldPassword.empty()) {
        warn("Change account password for account [", userID,
             "]: no old password supplied. Operation will fail unless sender is an administrator.");
    }
    messages().sendHRX(HRX::CHANGE_ACCOUNT_PASSWORD, userID, oldPassword, newPassword);
}

void AccountManager::addRole(const std::string& userID, const std::string& role) {
    sendRoleRequest(HRX::ADD_ROLE, "Add role", userID, role);
}

void AccountManager::removeRole(const std::string& userID, const std::string& role) {
    sendRoleRequest(HRX::REMOVE_ROLE, "Remove role", userID, role);
}

void AccountManager::observeAccount(const std::string& userID) {
    messages().sendHRX(HRX::OBSERVE_ACCOUNT, userID);
}

void AccountManager::stopObservingAccount(const std::string& userID) {
    messages().sendHRX(HRX::STOP_OBSERVING_ACCOUNT, userID);
}

void AccountManager::watchForAccounts() {
    messages().sendHRX(HRX::WATCH_FOR_ACCOUNTS);
}

void AccountManager::stopWatchingForAccounts() {
    messages().sendHRX(HRX::STOP_WATCHING_FOR_ACCOUNTS);
}

void AccountManager::fireLoginResult(const OptionalText& userID, const std::string& status) {
    fire(AccountEvent::LOGIN_RESULT, {.status = status, .userID = userID});
}

void AccountManager::fireLogoffResult(const std::string& userID, const std::string& status) {
    fire(AccountEvent::LOGOFF_RESULT, {.status = status, .userID = userID});
}

void AccountManager::fireChangePasswordResult(const std::string& userID, const std::string& status) {
    fire(AccountEvent::CHANGE_PASSWORD_RESULT, {.status = status, .userID = userID});
}

void AccountManager::fireCreateAccountResult(const std::string& userID, const std::string& status) {
    fire(AccountManagerEvent::CREATE_ACCOUNT_RESULT, {userID, getAccount(userID), status});
}

void AccountManager::fireRemoveAccountResult(const std::string& userID, const std::string& status) {
    fire(AccountManagerEvent::REMOVE_ACCOUNT_RESULT, {userID, getAccount(userID), status});
}

void AccountManager::fireAddRoleResult(const std::string& userID, const std::string& role, const std::string& status) {
    fire(AccountEvent::ADD_ROLE_RESULT, {.status = status, .userID = userID, .role = role});
}

void AccountManager::fireRemoveRoleResult(const std::string& userID, const std::string& role,
                                          const std::string& status) {
    fire(AccountEvent::REMOVE_ROLE_RESULT, {.status = status, .userID = userID, .role = role});
}

void AccountManager::fireObserveAccountResult(const std::string& userID, const std::string& status) {
    fire(AccountEvent::OBSERVE_RESULT, {.status = status, .userID = userID});
}

void AccountManager::fireStopObservingAccountResult(const std::string& userID, const std::string& status) {
    fire(AccountEvent::STOP_OBSERVING_RESULT, {.status = status, .userID = userID});
}

void AccountManager::fireWatchForAccountsResult(const std::string& status) {
    fire(AccountManagerEvent::WATCH_FOR_ACCOUNTS_RESULT, {.status = status});
}

void AccountManager::fireStopWatchingForAccountsResult(const std::string& status) {
    fire(AccountManagerEvent::STOP_WATCHING_FOR_ACCOUNTS_RESULT, {.status = status});
}

bool AccountManager::isSelfLoggedIn() const {
    const auto self = _syndar.getClientManager().self();
    return self && self->getConnectionState() == ConnectionState::LOGGED_IN;
}

bool AccountManager::hasUserID(const std::string& request, const std::string& userID) const {
    if (userID.empty()) {
        warn(request, " failed. No userID supplied.");
    }
    return !userID.empty();
}

void AccountManager::sendRoleRequest(std::string_view messageID, const std::string& request, const std::string& userID,
                                     const std::string& role) {
    if (!hasUserID(request, userID)) {
        return;
    }
    if (role.empty()) {
        warn(request, " failed for account [", userID, "]. No role supplied.");
        return;
    }
    messages().sendHRX(messageID, userID, role);
}

}  // namespace syndar
