#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// A request for a new password, and its one answer.
class ChangePasswordEvent final : public platform::Event {
public:
    using Type = platform::EventType<ChangePasswordEvent>;

    static constexpr Type CHANGE_PASSWORD{"changePassword"};
    static constexpr Type CHANGE_PASSWORD_RESPONSE{"changePasswordResponse"};

    explicit ChangePasswordEvent(Type type, std::string password = {}, bool success = false)
        : Event(type), password(std::move(password)), success(success) {}

    std::string password;
    bool success;
};

}  // namespace tessaro
