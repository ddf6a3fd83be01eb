#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// The requests and answers of creating an account.
class AccountCreationEvent final : public platform::Event {
public:
    using Type = platform::EventType<AccountCreationEvent>;

    /// No account has the checked e-mail address.
    static constexpr Type GOTO_ACCOUNT_CREATION{"gotoAccountCreation"};
    /// Creates one for that address, with `username` and `password`.
    static constexpr Type CREATE_ACCOUNT_EMAIL{"createAccount"};
    /// Carries `userID`, `username` and `emailAddress`.
    static constexpr Type ACCOUNT_CREATION_SUCCESS{"accountCreationSuccess"};
    /// `message` is the server's error code, a colon and its reason.
    static constexpr Type ACCOUNT_CREATION_FAILED{"accountCreationFailed"};

    explicit AccountCreationEvent(Type type, std::string userID = {}, std::string username = {},
                                  std::string password = {}, std::string emailAddress = {}, std::string facebookID = {},
                                  std::string message = {})
        : Event(type),
          userID(std::move(userID)),
          username(std::move(username)),
          password(std::move(password)),
          emailAddress(std::move(emailAddress)),
          facebookID(std::move(facebookID)),
          message(std::move(message)) {}

    std::string userID;
    std::string username;
    std::string password;
    std::string emailAddress;
    std::string facebookID;
    std::string message;
};

}  // namespace tessaro
