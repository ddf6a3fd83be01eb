#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class Client;
class UserAccount;

/// What an `AccountEvent` carries. Each type fills only some of it.
struct AccountEventPayload {
    OptionalText status{};
    OptionalText userID{};
    OptionalText clientID{};
    OptionalText role{};
    std::shared_ptr<UserAccount> account{};
    std::shared_ptr<const Client> dispatchingClient{};
};

/// What happens to one user account, from the account manager and from the account. A client dispatches `LOGIN` and
/// `LOGOFF` as well.
class AccountEvent final : public platform::Event {
public:
    using Type = platform::EventType<AccountEvent>;

    static constexpr Type LOGIN{"LOGIN"};
    static constexpr Type LOGOFF{"LOGOFF"};
    static constexpr Type CHANGE_PASSWORD{"CHANGE_PASSWORD"};
    static constexpr Type OBSERVE{"OBSERVE"};
    static constexpr Type STOP_OBSERVING{"STOP_OBSERVING"};
    /// From the manager only.
    static constexpr Type LOGIN_RESULT{"LOGIN_RESULT"};
    /// With the status of the server's answer.
    static constexpr Type LOGOFF_RESULT{"LOGOFF_RESULT"};
    static constexpr Type CHANGE_PASSWORD_RESULT{"CHANGE_PASSWORD_RESULT"};
    static constexpr Type OBSERVE_RESULT{"OBSERVE_RESULT"};
    static constexpr Type STOP_OBSERVING_RESULT{"STOP_OBSERVING_RESULT"};
    static constexpr Type ADD_ROLE_RESULT{"ADD_ROLE_RESULT"};
    static constexpr Type REMOVE_ROLE_RESULT{"REMOVE_ROLE_RESULT"};
    /// From the account only, once its attributes have been replaced from a snapshot.
    static constexpr Type SYNCHRONIZE{"SYNCHRONIZE"};

    explicit AccountEvent(Type type, AccountEventPayload payload = {}) : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }
    [[nodiscard]] const OptionalText& getUserID() const { return _payload.userID; }
    [[nodiscard]] const OptionalText& getClientID() const { return _payload.clientID; }
    [[nodiscard]] const OptionalText& getRole() const { return _payload.role; }
    /// Null when the manager knows no account of the user id. Throws `Error` for an event of a client.
    [[nodiscard]] const std::shared_ptr<UserAccount>& getAccount() const;

    [[nodiscard]] std::string toString() const { return describeEvent("AccountEvent", *this); }

private:
    AccountEventPayload _payload;
};

}  // namespace syndar
