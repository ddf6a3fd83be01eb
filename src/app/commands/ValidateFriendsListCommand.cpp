/*
 * Runs one of two asynchronous steps, a refresh of the friends list or the check of it, and stays
 * detained until the callback has released it and dispatched the next event.
 */
#include "app/commands/ValidateFriendsListCommand.h"

#include "platform/events/OwnedCallback.h"

namespace tessaro {

void ValidateFriendsListCommand::execute(const FacebookFriendListEvent& event) {
    detain();
    if (event.type() == FacebookFriendListEvent::UPDATE_AND_VALIDATE_FRIENDS_LIST) {
        // The flag is ignored, so validation is asked for whatever the refresh reports.
        _facebook.updateFriendsList(platform::ownedBy(this, [this](bool /*isUpdated*/) {
            release();
            dispatch(FacebookFriendListEvent(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST));
        }));
    } else {
        _friendsCheck.run(this, [this] {
            release();
            dispatch(FacebookFriendListEvent(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST_COMPLETE,
                                             _facebook.facebookFriendsList().value_or(FacebookFriendList{})));
        });
    }
}

}  // namespace tessaro
