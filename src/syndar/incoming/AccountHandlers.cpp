/*
 * Applies the server's news about accounts to the local state and then tells listeners. The
 * handlers share no state of their own: they look accounts and clients up in the managers, change
 * them there and fire events, mostly on the account or client before the manager. Since a listener
 * may act on the connection during an event, the order of lookups, changes and events matters.
 */
#include "syndar/Errors.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/snapshot/SnapshotManager.h"
#include "syndar/utils/Fields.h"

#include <algorithm>

namespace syndar {
namespace {

void onLoggedIn(Syndar& syndar, const Message& message) {
    const auto account = requestNamedAccount(syndar, message, 1);
    if (!account) {
        return;
    }
    const auto client = syndar.getClientManager().requestClient(message[0]);
    account->synchronize(
        ClientManifest::deserialize(message[0], message[1], {}, {}, message.optional(2), message.from(3)));

    // A listener of any of these events may close the link, and nobody is logged in after that.
    if (client->isStale() || client->getAccount()) {
        // A client that already has an account stops here, so a repeated message fires no second
        // login.
        return;
    }
    // Set before the event, so that login listeners find the account on the client.
    client->setAccount(account);
    client->fireLogin();
    if (!client->isStale()) {
        account->doLoginTasks();
    }
    if (!client->isStale()) {
        syndar.getAccountManager().fireLogin(account, message[0]);
    }
}

// An unknown user is an error, while a known account that is not logged in is ignored. The client
// may be missing, in which case the account and the manager still complete the logoff.
void onLoggedOff(Syndar& syndar, const Message& message) {
    const std::string& clientID = message[0];
    const std::string& userID = message[1];
    const auto client = syndar.getClientManager().getInternalClient(clientID);
    const auto account = syndar.getAccountManager().getAccount(userID);
    if (!account) {
        throw Error(concatenate("LOGGED_OFF (u89) received for an unknown user: [", userID, "]."));
    }
    if (!account->isLoggedIn()) {
        return;
    }
    if (client) {
        client->fireLogoff(userID);
    }
    account->doLogoffTasks();
    syndar.getAccountManager().fireLogoff(account, clientID);
}

void onPasswordChanged(Syndar& syndar, const Message& /*message*/) {
    const auto self = syndar.self();
    const auto account = self ? self->getAccount() : nullptr;
    if (account) {
        account->fireChangePassword();
    }
    // Without a logged-in account of our own the manager still fires, with no user id.
    syndar.getAccountManager().fireChangePassword(account ? OptionalText(account->getUserID()) : std::nullopt);
}

void onAccountAdded(Syndar& syndar, const Message& message) {
    if (const auto account = requestNamedAccount(syndar, message, 0)) {
        syndar.getAccountManager().addWatchedAccount(account);
    }
}

// Both removals come before the event, so its listeners find the account in neither set. An
// account that was watched and observed is still reported once.
void onAccountRemoved(Syndar& syndar, const Message& message) {
    AccountManager& accounts = syndar.getAccountManager();
    const std::string& userID = message[0];
    auto account = accounts.removeWatchedAccount(userID);
    if (accounts.isObservingAccount(userID)) {
        account = accounts.removeObservedAccount(userID);
    }
    accounts.fireAccountRemoved(userID, account);
}

void onAccountObserved(Syndar& syndar, const Message& message) {
    if (const auto account = requestNamedAccount(syndar, message, 0)) {
        syndar.getAccountManager().addObservedAccount(account);
        account->fireObserve();
    }
}

void onStoppedObservingAccount(Syndar& syndar, const Message& message) {
    // Looked up before the removal, so the account can still fire its own event afterwards.
    const auto account = syndar.getAccountManager().getAccount(message[0]);
    syndar.getAccountManager().removeObservedAccount(message[0]);
    if (account) {
        account->fireStopObserving();
    }
}

void onAccountListUpdate(Syndar& syndar, const Message& message) {
    const std::string& requestID = message[0];
    if (requestID.empty()) {
        syndar.getAccountManager().deserializeWatchedAccounts(message[1]);
        return;
    }
    auto userIDs = splitList(message[1]);
    // The snapshot receives the ids last to first: A, B, C is handed over as C, B, A.
    std::ranges::reverse(userIDs);
    syndar.getSnapshotManager().receiveAccountListSnapshot(requestID, std::move(userIDs));
}

}  // namespace

// The counts match what the handlers read. onLoggedIn needs only arguments 0 and 1 and tolerates
// the absence of the rest, hence atLeast(2).
std::vector<MessageHandler> accountHandlers() {
    constexpr auto exactly = ArgumentCount::exactly;
    return {
        {HRX::LOGGED_IN, ArgumentCount::atLeast(2), onLoggedIn},
        {HRX::LOGGED_OFF, exactly(2), onLoggedOff},
        {HRX::ACCOUNT_PASSWORD_CHANGED, exactly(0), onPasswordChanged},
        {HRX::ACCOUNT_ADDED, exactly(1), onAccountAdded},
        {HRX::ACCOUNT_REMOVED, exactly(1), onAccountRemoved},
        {HRX::ACCOUNT_OBSERVED, exactly(1), onAccountObserved},
        {HRX::STOPPED_OBSERVING_ACCOUNT, exactly(1), onStoppedObservingAccount},
        {HRX::ACCOUNT_LIST_UPDATE, exactly(2), onAccountListUpdate},
    };
}

}  // namespace syndar
