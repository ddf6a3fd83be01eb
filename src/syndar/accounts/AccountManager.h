#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/accounts/AccountManagerEvent.h"
#include "syndar/accounts/AccountSet.h"
#include "syndar/accounts/UserAccount.h"
#include "syndar/clients/ClientSet.h"
#include "syndar/utils/LRUCache.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace syndar {

/// Sends every request about user accounts and keeps the `UserAccount` objects. Dispatches `AccountEvent` and
/// `AccountManagerEvent`. A request that lacks something is logged as a warning and not sent.
class AccountManager final : public platform::EventDispatcher {
public:
    static constexpr int CACHE_CAPACITY = 10000;

    explicit AccountManager(Syndar& syndar);

    /// While already logged in, dispatches `LOGIN_RESULT` with `ERROR` before it returns.
    void login(const OptionalText& userID, const OptionalText& password);
    /// Without a user id, logs off the current client.
    void logoff(const OptionalText& userID = {}, const std::string& password = "");
    void createAccount(const std::string& userID, const OptionalText& password);
    /// Only an administrator may leave out the password, here and in `changePassword`.
    void removeAccount(const std::string& userID, const OptionalText& password = {});
    void changePassword(const std::string& userID, const std::string& newPassword, const std::string& oldPassword = "");
    void addRole(const std::string& userID, const std::string& role);
    void removeRole(const std::string& userID, const std::string& role);
    void observeAccount(const std::string& userID);
    void watchForAccounts();
    void stopWatchingForAccounts();

    /// Null for an account that the library does not hold.
    [[nodiscard]] std::shared_ptr<UserAccount> getAccount(const std::string& userID);
    /// The accounts of known clients, the observed and the watched ones; not the merely cached.
    [[nodiscard]] AccountMap getAccounts() const;
    /// Null when the current client is not logged in.
    [[nodiscard]] std::shared_ptr<UserAccount> selfAccount() const;
    [[nodiscard]] bool accountIsKnown(const std::string& userID) const;
    [[nodiscard]] int getNumAccounts() const;
    [[nodiscard]] int getNumLoggedInAccounts() const;
    [[nodiscard]] int getNumAccountsOnServer() const { return _watchedAccounts.length(); }
    [[nodiscard]] bool isObservingAccount(const std::string& userID) const;
    [[nodiscard]] bool hasWatchedAccount(const std::string& userID) const;
    [[nodiscard]] bool isWatchingForAccounts() const { return _isWatchingForAccounts; }

    // For the library's own use.

    /// The held account of that user id, else a new one. Null for the empty id.
    std::shared_ptr<UserAccount> requestAccount(const std::string& userID);
    /// Forgets what is observed and watched, without events. The cache stays.
    void cleanup();

    void stopObservingAccount(const std::string& userID);
    void addObservedAccount(const std::shared_ptr<UserAccount>& account);
    std::shared_ptr<UserAccount> removeObservedAccount(const std::string& userID);
    void removeAllObservedAccounts();
    /// An account refers to its client weakly, so the manager holds the client of an observed account for it.
    void holdClientIfObserved(const UserAccount& account);
    [[nodiscard]] ClientMap getClientsForObservedAccounts() const;
    /// The client of that id among those of `getClientsForObservedAccounts`, or null.
    [[nodiscard]] std::shared_ptr<Client> findClientOfObservedAccount(const std::string& clientID) const;

    void setIsWatchingForAccounts(bool isWatching) { _isWatchingForAccounts = isWatching; }
    void addWatchedAccount(const std::shared_ptr<UserAccount>& account);
    std::shared_ptr<UserAccount> removeWatchedAccount(const std::string& userID);
    void removeAllWatchedAccounts() { _watchedAccounts.removeAll(); }
    void deserializeWatchedAccounts(const std::string& text);

    void fireLogin(const std::shared_ptr<UserAccount>& account, const std::string& clientID);
    void fireLogoff(const std::shared_ptr<UserAccount>& account, const std::string& clientID);
    void fireChangePassword(const OptionalText& userID);
    void fireAccountRemoved(const std::string& userID, const std::shared_ptr<UserAccount>& account);
    void fireLoginResult(const OptionalText& userID, const std::string& status);
    void fireLogoffResult(const std::string& userID, const std::string& status);
    void fireChangePasswordResult(const std::string& userID, const std::string& status);
    void fireCreateAccountResult(const std::string& userID, const std::string& status);
    void fireRemoveAccountResult(const std::string& userID, const std::string& status);
    void fireAddRoleResult(const std::string& userID, const std::string& role, const std::string& status);
    void fireRemoveRoleResult(const std::string& userID, const std::string& role, const std::string& status);
    void fireObserveAccountResult(const std::string& userID, const std::string& status);
    void fireStopObservingAccountResult(const std::string& userID, const std::string& status);
    void fireWatchForAccountsResult(const std::string& status);
    void fireStopWatchingForAccountsResult(const std::string& status);

private:
    [[nodiscard]] bool isSelfLoggedIn() const;
    /// Warns that `request` has failed when the user id is empty.
    [[nodiscard]] bool hasUserID(const std::string& request, const std::string& userID) const;
    void sendRoleRequest(std::string_view messageID, const std::string& request, const std::string& userID,
                         const std::string& role);
    [[nodiscard]] MessageManager& messages() const { return _syndar.getMessageManager(); }
    void warn(const auto&... pieces) const { _syndar.getLog().warn("[ACCOUNT_MANAGER] ", pieces...); }
    void fire(AccountManagerEvent::Type type, AccountManagerEventPayload payload = {});
    /// Adds the known account of the payload's user id, unless the payload has one.
    void fire(AccountEvent::Type type, AccountEventPayload payload);
    void setObservedClient(const std::string& userID, const std::shared_ptr<Client>& client);
    void dropObservedClient(const std::string& userID);

    Syndar& _syndar;
    LRUCache<std::string, std::shared_ptr<UserAccount>> _accountCache{CACHE_CAPACITY};
    AccountSet _observedAccounts;
    AccountSet _watchedAccounts;
    std::map<std::string, std::shared_ptr<Client>> _observedClientsByUserID;
    /// The other way round, for finding a client by its id. Where several accounts name one client id, the last user
    /// id stands, as in `getClientsForObservedAccounts`.
    std::map<std::string, std::set<std::string>> _observedUserIDsByClientID;
    bool _isWatchingForAccounts = false;
};

}  // namespace syndar
