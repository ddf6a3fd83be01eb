#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// The requests and answers of logging in and out.
class LoginEvent final : public platform::Event {
public:
    using Type = platform::EventType<LoginEvent>;

    /// Asks whether an account has `emailAddress`.
    static constexpr Type ATTEMPT_EMAIL_CHECK{"attemptEmail"};
    /// One has; `userID` names it.
    static constexpr Type RESPONSE_EMAIL_CHECKED{"requestPasswordFromUser"};
    /// Logs the checked account in with `password`.
    static constexpr Type ATTEMPT_EMAIL_LOGIN{"attemptEmailLogin"};
    /// `username` is the account's name as the server holds it.
    static constexpr Type ATTEMPT_SUCCESS{"attemptSuccess"};
    static constexpr Type ATTEMPT_FAILED{"attemptFailed"};
    /// `userID` and `password` both hold the Facebook id.
    static constexpr Type ATTEMPT_FACEBOOK_LOGIN{"attemptFacebookLogin"};
    static constexpr Type LOGOUT{"logout"};
    /// The account has logged in on another device, and the link is already closed.
    static constexpr Type USER_LOGGED_IN_ELSEWHERE{"userLoggedInElseWhere"};

    explicit LoginEvent(Type type, std::string username = {}, std::string password = {}, std::string emailAddress = {},
                        std::string userID = {})
        : Event(type),
          username(std::move(username)),
          password(std::move(password)),
          emailAddress(std::move(emailAddress)),
          userID(std::move(userID)) {}

    std::string username;
    std::string password;
    std::string emailAddress;
    std::string userID;
};

}  // namespace tessaro
