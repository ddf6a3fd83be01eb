/*
 * Sends the Facebook friends list to the game server and writes the answers back by position, so
 * answer and list must be in the same order.
 */
#include "app/commands/FriendsCheck.h"

#include "app/services/IServerConnectionService.h"
#include "platform/events/OwnedCallback.h"

#include <algorithm>
#include <utility>

namespace tessaro {

void FriendsCheck::run(const platform::Owner* owner, std::function<void()> done) {
    IServerConnectionService& server = _services.syndarConnectionService();
    const auto& list = _facebook.facebookFriendsList();
    if (!list || _mappings.isPassAndPlayServiceBound() || !server.isConnected()) {
        done();
        return;
    }
    const auto onAnswer = [this, done = std::move(done)](const std::vector<std::string>& answer) {
        markFriends(answer);
        done();
    };
    server.validateFacebookFriendsList(*list, platform::ownedBy(owner, onAnswer));
}

void FriendsCheck::markFriends(const std::vector<std::string>& answer) {
    // Fetched again because the list may have gone while the answer was on its way.
    auto list = _facebook.facebookFriendsList();
    if (!list) {
        return;
    }
    // The shorter length sets the limit: with 3 answers for 5 friends, the last two keep their old
    // mark.
    for (std::size_t index = 0; index < std::min(answer.size(), list->length()); ++index) {
        list->friends[index].installed = answer[index] == "true";
    }
    _facebook.setFacebookFriendsList(std::move(list));
}

}  // namespace tessaro
