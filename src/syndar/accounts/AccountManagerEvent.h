#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class UserAccount;

/// What an `AccountManagerEvent` carries. Each type fills only some of it.
struct AccountManagerEventPayload {
    OptionalText userID{};
    std::shared_ptr<UserAccount> account{};
    OptionalText status{};
};

/// A change of the watched accounts, or the result of a request that concerns the list of accounts.
class AccountManagerEvent final : public platform::Event {
public:
    using Type = platform::EventType<AccountManagerEvent>;

    /// With a user id, a status, and the account if it is known.
    static constexpr Type CREATE_ACCOUNT_RESULT{"CREATE_ACCOUNT_RESULT"};
    static constexpr Type REMOVE_ACCOUNT_RESULT{"REMOVE_ACCOUNT_RESULT"};
    /// With a user id and the account. A removed account is null if it was neither watched nor observed.
    static constexpr Type ACCOUNT_ADDED{"ACCOUNT_ADDED"};
    static constexpr Type ACCOUNT_REMOVED{"ACCOUNT_REMOVED"};
    /// With a status.
    static constexpr Type WATCH_FOR_ACCOUNTS_RESULT{"WATCH_FOR_ACCOUNTS_RESULT"};
    static constexpr Type STOP_WATCHING_FOR_ACCOUNTS_RESULT{"STOP_WATCHING_FOR_ACCOUNTS_RESULT"};
    /// The whole list of accounts has arrived.
    static constexpr Type SYNCHRONIZE{"SYNCHRONIZE"};

    explicit AccountManagerEvent(Type type, AccountManagerEventPayload payload = {})
        : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const OptionalText& getUserID() const { return _payload.userID; }
    [[nodiscard]] const std::shared_ptr<UserAccount>& getAccount() const { return _payload.account; }
    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }

    [[nodiscard]] std::string toString() const { return describeEvent("AccountManagerEvent", *this); }

private:
    AccountManagerEventPayload _payload;
};

}  // namespace syndar
