#pragma once

#include "app/vos/FacebookFriendList.h"
#include "platform/events/Event.h"

#include <optional>
#include <utility>

namespace tessaro {

/// Asks which of the player's Facebook friends have an account, and carries the answer.
class FacebookFriendListEvent final : public platform::Event {
public:
    using Type = platform::EventType<FacebookFriendListEvent>;

    static constexpr Type VALIDATE_FRIENDS_LIST{"validateMyFriendsList"};
    static constexpr Type VALIDATE_FRIENDS_LIST_COMPLETE{"validationOfFriendsListComplete"};
    static constexpr Type UPDATE_AND_VALIDATE_FRIENDS_LIST{"updateAndValidateFriendsList"};

    explicit FacebookFriendListEvent(Type type, std::optional<FacebookFriendList> friendList = std::nullopt)
        : Event(type), friendList(std::move(friendList)) {}

    std::optional<FacebookFriendList> friendList;
};

}  // namespace tessaro
