#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Creating a game or inviting an opponent, and the server's refusals.
class CreateGameEvent final : public platform::Event {
public:
    using Type = platform::EventType<CreateGameEvent>;

    /// Asks for the right game service to be bound, after which `CREATE` follows.
    static constexpr Type CREATE_GAME{"createGamePreEvent"};
    static constexpr Type CREATE{"createGame"};
    static constexpr Type INVITE_WITH_FACEBOOK{"inviteToGameWithFacebook"};
    static constexpr Type INVITE_WITH_EMAIL{"inviteToGameWithEmail"};
    static constexpr Type CANT_AFFORD_GAME{"cantAffordGame"};
    static constexpr Type EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT{"emailNotLinkedToTessaroAccount"};

    explicit CreateGameEvent(Type type, std::string_view gameType = {}, int stake = 0,
                             std::string_view friendInvitedID = {}, std::string_view myName = {})
        : Event(type), gameType(gameType), stake(stake), friendInvitedID(friendInvitedID), myName(myName) {}

    /// One of the modes of `TessaroGameConstants`.
    std::string gameType;
    int stake;

    /// A Facebook id, an e-mail address, the second pass-and-play player's name, or empty for a random opponent.
    std::string friendInvitedID;

    /// The first pass-and-play player's name.
    std::string myName;
};

}  // namespace tessaro
