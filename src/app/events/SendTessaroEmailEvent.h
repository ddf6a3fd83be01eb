#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace tessaro {

/// Asks for the invitation e-mail to be sent to someone without an account.
class SendTessaroEmailEvent final : public platform::Event {
public:
    using Type = platform::EventType<SendTessaroEmailEvent>;

    static constexpr Type SEND_INVITE_EMAIL{"sendInviteEmail"};

    SendTessaroEmailEvent(Type type, std::string to, std::string from = {}, std::string subject = {},
                          std::string message = {})
        : Event(type),
          to(std::move(to)),
          from(std::move(from)),
          subject(std::move(subject)),
          message(std::move(message)) {}

    std::string to;
    /// The name to invite in; the player's own when empty.
    std::string from;
    std::string subject;
    std::string message;
};

}  // namespace tessaro
