/*
 * Registers handlers for login, account, mail and leaderboard requests with the switchboard, which
 * passes them the client that asked. Lookups are answered within the call, while password work
 * goes to the account service and is answered by a callback, by when the client may have gone.
 * Mail from players and the notice of a changed password share one path and one hourly allowance.
 */
#pragma once

#include "server/accounts/Account.h"
#include "server/base/Allowance.h"

#include <optional>

namespace tessaro::server {

class AccountService;
class AccountStore;
class Client;
class FileDrop;
class ModuleMessage;
class Switchboard;
struct Frame;
struct Mail;
enum class PasswordChange;

/// Answers the requests that are about players rather than games.
class AccountModule {
public:
    AccountModule(Switchboard& switchboard, Scheduler& scheduler, AccountService& service, AccountStore& accounts,
                  const FileDrop& mail);
    // The switchboard's handlers are bound to this object's address, so it must outlive their last
    // call.
    AccountModule(const AccountModule&) = delete;
    AccountModule& operator=(const AccountModule&) = delete;

private:
    void logIn(Client& client, const Frame& frame);
    // Logs off any other client on the account before this one enters.
    void admit(Client& client, AccountID id);

    /// Throws `BadInput` if the client's address has too many passwords waiting to be hashed.
    void checkNotBusy(const Client& client) const;

    void searchForAddress(Client& client, const ModuleMessage& message);
    void checkMayLogIn(Client& client, const ModuleMessage& message);
    void checkFriends(Client& client, const ModuleMessage& message);
    void changePassword(Client& client, const ModuleMessage& message);
    void storePushToken(Client& client, const ModuleMessage& message);
    void sendMail(Client& client, const ModuleMessage& message);
    // `requester` is null once the client has gone; a changed password is still announced by mail.
    void settlePasswordChange(Client* requester, AccountID id, PasswordChange change);

    /// Writes the mail if the account may send one more.
    void post(Client* sender, AccountID id, const Mail& mail);

    template <Account::Kind KIND>
    void createAccount(Client& client, const ModuleMessage& message);

    void sendAllTimeLeaderboard(Client& client, const ModuleMessage& message);
    void sendTodaysLeaderboard(Client& client, const ModuleMessage& message);
    // Without a day, the board is the all-time one.
    void sendLeaderboard(const Client& client, std::optional<Day> day) const;

    Switchboard& _switchboard;
    Scheduler& _scheduler;
    AccountService& _service;
    AccountStore& _accounts;
    const FileDrop& _mail;
    Allowance<AccountID> _mailAllowance;
};

}  // namespace tessaro::server
