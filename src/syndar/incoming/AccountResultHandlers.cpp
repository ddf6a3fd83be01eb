/*
 * Passes the server's answers to account requests on to listeners. accountResultHandlers ties each
 * id to its argument count, to the statuses it names with a warning text, and to a callable that
 * fires the events. Some results go to the manager alone and others also to the account concerned,
 * in an order fixed by the callable chosen. Only the two watch results change any state here
 * before they fire.
 */
#include "syndar/accounts/AccountManager.h"
#include "syndar/incoming/ResultHandlers.h"

namespace syndar {
namespace {

// Each text has as many empty braces as its messages have arguments, in the same order: two here
// and in OBSERVE_WARNING, three in ROLE_WARNING.
constexpr auto ACCOUNT_WARNING = "Unrecognized status code for {id}. Account: [{}], status: [{}].";
constexpr auto OBSERVE_WARNING = "Unrecognized status code for {id}. User ID: [{}], status: [{}].";
constexpr auto ROLE_WARNING = "Unrecognized status code for {id}. User ID: [{}], role: [{}], status: [{}].";

using FireFromManager = void (AccountManager::*)(const std::string& userID, const std::string& status);
using FireFromAccount = void (UserAccount::*)(const std::string& status);

/// A result of the form (user id, status) that the account dispatches, if it is held, and then the manager.
struct AccountThenManager {
    // The fields stand in the order of dispatch, so an entry in the table reads in the order in
    // which its events fire. The two pointer types belong to different classes, so swapped
    // initializers do not compile.
    FireFromAccount fireFromAccount;
    FireFromManager fireFromManager;

    void operator()(Syndar& syndar, const Message& message) const {
        // The account's method gets only the status, since the account stands for the user id.
        // When the account is not held, the manager's event is the only one.
        if (const auto account = syndar.getAccountManager().getAccount(message[0])) {
            (*account.*fireFromAccount)(message[1]);
        }
        (syndar.getAccountManager().*fireFromManager)(message[0], message[1]);
    }
};

/// A result of the form (user id, status) that the manager dispatches, and then the account if it is held.
struct ManagerThenAccount {
    FireFromManager fireFromManager;
    FireFromAccount fireFromAccount;

    void operator()(Syndar& syndar, const Message& message) const {
        // The lookup comes before the manager's event, so whatever its listeners do to the
        // manager's accounts does not change which account fires next.
        const auto account = syndar.getAccountManager().getAccount(message[0]);
        (syndar.getAccountManager().*fireFromManager)(message[0], message[1]);
        if (account) {
            (*account.*fireFromAccount)(message[1]);
        }
    }
};

/// As `ManagerThenAccount`, of the form (user id, role, status).
struct RoleResult {
    // The manager gets user id, role and status, and the account the last two. All are strings, so
    // the compiler would not notice role and status changing places.
    void (AccountManager::*fireFromManager)(const std::string&, const std::string&, const std::string&);
    void (UserAccount::*fireFromAccount)(const std::string&, const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        // Taken before the manager fires, for the same reason as in ManagerThenAccount.
        const auto account = syndar.getAccountManager().getAccount(message[0]);
        (syndar.getAccountManager().*fireFromManager)(message[0], message[1], message[2]);
        if (account) {
            (*account.*fireFromAccount)(message[1], message[2]);
        }
    }
};

// The manager alone dispatches this, as it does the results of creating and removing an account;
// no account is looked up.
void onLoginResult(Syndar& syndar, const Message& message) {
    syndar.getAccountManager().fireLoginResult(message[0], message[1]);
}

void onCreateAccountResult(Syndar& syndar, const Message& message) {
    syndar.getAccountManager().fireCreateAccountResult(message[0], message[1]);
}

void onRemoveAccountResult(Syndar& syndar, const Message& message) {
    syndar.getAccountManager().fireRemoveAccountResult(message[0], message[1]);
}

// The flag changes before the event, so a listener that asks the manager sees the new state. On
// any other status the flag stays as it was and the event still fires.
void onWatchForAccountsResult(Syndar& syndar, const Message& message) {
    if (isSuccess(message)) {
        syndar.getAccountManager().setIsWatchingForAccounts(true);
    }
    syndar.getAccountManager().fireWatchForAccountsResult(message[0]);
}

void onStopWatchingForAccountsResult(Syndar& syndar, const Message& message) {
    AccountManager& accounts = syndar.getAccountManager();
    if (isSuccess(message)) {
        accounts.setIsWatchingForAccounts(false);
        // Dropped only on success: if the server refuses, the watched accounts stay. On success,
        // listeners of the event below find them already gone.
        accounts.removeAllWatchedAccounts();
    }
    accounts.fireStopWatchingForAccountsResult(message[0]);
}

}  // namespace

// An entry made with result also lists statuses and a warning text, and its number is the argument
// count. The password change entry is built directly, with a count and a callable but no list of
// statuses. For logoff and password change the account fires first; for observing and roles the
// manager does. Moving an entry to another callable changes the order that listeners see.
std::vector<MessageHandler> accountResultHandlers() {
    return {
        result(HRX::LOGIN_RESULT, 2,
               {{Status::ALREADY_LOGGED_IN, Status::ACCOUNT_NOT_FOUND, Status::AUTHORIZATION_FAILED,
                 Status::PERMISSION_DENIED},
                ACCOUNT_WARNING},
               onLoginResult),
        result(HRX::LOGOFF_RESULT, 2,
               {{Status::AUTHORIZATION_FAILED, Status::ACCOUNT_NOT_FOUND, Status::NOT_LOGGED_IN,
                 Status::PERMISSION_DENIED},
                RECEIVED_STATUS_WARNING},
               AccountThenManager{&UserAccount::fireLogoffResult, &AccountManager::fireLogoffResult}),
        {HRX::CHANGE_ACCOUNT_PASSWORD_RESULT, ArgumentCount::exactly(2),
         AccountThenManager{&UserAccount::fireChangePasswordResult, &AccountManager::fireChangePasswordResult}},
        result(HRX::CREATE_ACCOUNT_RESULT, 2, {{Status::ACCOUNT_EXISTS, Status::PERMISSION_DENIED}, ACCOUNT_WARNING},
               onCreateAccountResult),
        result(HRX::REMOVE_ACCOUNT_RESULT, 2,
               {{Status::ACCOUNT_NOT_FOUND, Status::AUTHORIZATION_FAILED, Status::PERMISSION_DENIED}, ACCOUNT_WARNING},
               onRemoveAccountResult),
        result(HRX::WATCH_FOR_ACCOUNTS_RESULT, 1, {{Status::ALREADY_WATCHING}, WATCH_STATUS_WARNING},
               onWatchForAccountsResult),
        result(HRX::STOP_WATCHING_FOR_ACCOUNTS_RESULT, 1, {{Status::NOT_WATCHING}, WATCH_STATUS_WARNING},
               onStopWatchingForAccountsResult),
        result(HRX::OBSERVE_ACCOUNT_RESULT, 2,
               {{Status::ACCOUNT_NOT_FOUND, Status::ALREADY_OBSERVING}, OBSERVE_WARNING},
               ManagerThenAccount{&AccountManager::fireObserveAccountResult, &UserAccount::fireObserveResult}),
        result(
            HRX::STOP_OBSERVING_ACCOUNT_RESULT, 2,
            {{Status::ACCOUNT_NOT_FOUND, Status::NOT_OBSERVING}, OBSERVE_WARNING},
            ManagerThenAccount{&AccountManager::fireStopObservingAccountResult, &UserAccount::fireStopObservingResult}),
        result(
            HRX::ADD_ROLE_RESULT, 3,
            {{Status::ACCOUNT_NOT_FOUND, Status::ROLE_NOT_FOUND, Status::ALREADY_ASSIGNED, Status::PERMISSION_DENIED},
             ROLE_WARNING},
            RoleResult{&AccountManager::fireAddRoleResult, &UserAccount::fireAddRoleResult}),
        result(HRX::REMOVE_ROLE_RESULT, 3,
               {{Status::ACCOUNT_NOT_FOUND, Status::ROLE_NOT_FOUND, Status::NOT_ASSIGNED, Status::PERMISSION_DENIED},
                ROLE_WARNING},
               RoleResult{&AccountManager::fireRemoveRoleResult, &UserAccount::fireRemoveRoleResult}),
    };
}

}  // namespace syndar
