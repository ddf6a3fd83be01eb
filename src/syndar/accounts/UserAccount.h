#pragma once

#include "syndar/accounts/AccountEvent.h"
#include "syndar/attributes/AttributeManager.h"
#include "syndar/connections/ConnectionState.h"
#include "syndar/utils/SyndarRef.h"

#include <memory>
#include <string>

namespace syndar {

class AccountManager;
class Client;
class IClient;
struct ClientManifest;

/// One of the server's persistent identities, with its attributes and the client that is logged in to it. Dispatches
/// `AccountEvent` and `AttributeEvent`. Only the account manager builds it.
class UserAccount final : public AttributeOwner {
public:
    /// The moderator's bit in the `_ROLES` attribute.
    static constexpr int FLAG_MODERATOR = 1 << 1;

    UserAccount(std::string userID, Syndar& syndar);

    [[nodiscard]] const std::string& getUserID() const { return _userID; }
    [[nodiscard]] std::string toString() const override;
    [[nodiscard]] bool isModerator() const;
    [[nodiscard]] bool isSelf() const;
    [[nodiscard]] bool isLoggedIn() const;
    /// `LOGGED_IN` with a client. Without one, `NOT_CONNECTED` if the server would report a login, else `UNKNOWN`.
    [[nodiscard]] ConnectionState getConnectionState() const;

    /// The client that is logged in, as its custom client where one applies. Null also when the server would not report
    /// that client's logoff, since the link may then be out of date.
    [[nodiscard]] std::shared_ptr<IClient> getClient() const;
    [[nodiscard]] std::shared_ptr<Client> getInternalClient() const;

    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const;
    [[nodiscard]] AttributeMap getAttributes() const;
    [[nodiscard]] ScopedAttributeMap getAttributesByScope() const;
    [[nodiscard]] AttributeMap getAttributesByScope(const std::string& scope) const;
    /// The value here changes when the server's update arrives. Throws `Error` for a name, value or
    /// scope that `Validator` refuses.
    void setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope = {},
                      bool shared = true, bool evaluate = false);
    void deleteAttribute(const std::string& name, const OptionalText& scope = {});

    void logoff(const std::string& password = "");
    void changePassword(const std::string& newPassword, const std::string& oldPassword);
    void addRole(const std::string& role);
    /// Acts on this account, whatever `userID` is.
    void removeRole(const std::string& userID, const std::string& role);
    void observe();
    void stopObserving();

    // For the library's own use.

    [[nodiscard]] AttributeManager& getAttributeManager() { return _attributeManager; }
    /// A client links both sides; null clears this side only.
    void setClient(const std::shared_ptr<Client>& client);
    /// Takes the persistent attributes of the scopes that the manifest lists.
    void synchronize(const ClientManifest& manifest);
    void doLoginTasks() { fireSuccess(AccountEvent::LOGIN); }
    /// Unlinks both sides and dispatches `LOGOFF`.
    void doLogoffTasks();

    void fireChangePassword() { fireSuccess(AccountEvent::CHANGE_PASSWORD); }
    void fireObserve() { fireSuccess(AccountEvent::OBSERVE); }
    void fireStopObserving() { fireSuccess(AccountEvent::STOP_OBSERVING); }
    void fireSynchronize() { fireSuccess(AccountEvent::SYNCHRONIZE); }
    void fireLogoffResult(const std::string& status) { fire(AccountEvent::LOGOFF_RESULT, status); }
    void fireChangePasswordResult(const std::string& status) { fire(AccountEvent::CHANGE_PASSWORD_RESULT, status); }
    void fireObserveResult(const std::string& status) { fire(AccountEvent::OBSERVE_RESULT, status); }
    void fireStopObservingResult(const std::string& status) { fire(AccountEvent::STOP_OBSERVING_RESULT, status); }
    void fireAddRoleResult(const std::string& role, const std::string& status);
    void fireRemoveRoleResult(const std::string& role, const std::string& status);

private:
    [[nodiscard]] AccountManager& manager() const;
    [[nodiscard]] std::shared_ptr<Client> linkedClient() const;
    [[nodiscard]] bool areLoginsReported() const;
    [[nodiscard]] bool isTracked(const Client& client) const;
    void fireSuccess(AccountEvent::Type type);
    void fire(AccountEvent::Type type, const std::string& status, const OptionalText& role = {});

    std::string _userID;
    SyndarRef _syndar;
    AttributeManager _attributeManager;
    mutable std::weak_ptr<Client> _client;
};

}  // namespace syndar
