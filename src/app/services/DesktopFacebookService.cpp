/*
 * Answers the Facebook interface from made-up data and settings, within the call itself.
 * Initialising, loading and reading an absent friends list go through makeFakeData(), which fills
 * in both the player and the friends; signing in only sets a flag.
 */
#include "app/services/DesktopFacebookService.h"

#include "app/events/FacebookPostEvent.h"
#include "app/events/LoadingStatusEvent.h"

namespace tessaro {

namespace {

FacebookFriendList cannedFriends(std::string firstID) {
    return {{
        {.name = "Queen of Hearts", .id = std::move(firstID)},
        {.name = "King of Clubs", .id = "100000000000003"},
        {.name = "Jack of Spades", .id = "100000000000004"},
    }};
}

void succeed(const IFacebookService::Callback& callback) {
    if (callback) {
        callback(true);
    }
}

}  // namespace

// Returns false even though the data is filled in; hasInited() is true regardless.
bool DesktopFacebookService::initFacebook(std::string_view /*appID*/, std::string_view /*permissions*/) {
    makeFakeData({});
    return false;
}

// Leaves the callback uncalled, so loadFacebookData() answers its own caller. A friends list set
// earlier is overwritten.
void DesktopFacebookService::makeFakeData(Callback /*callback*/) {
    _user = FacebookUserVO{
        .firstName = "Desktop",
        .lastName = "Player",
        .username = "desktop.player",
        .preferedName = "Desktop Player",
        .id = _settings.desktopFacebookID,
        .gender = "other",
        .avatarURL = FacebookUserVO::avatarURLOf(_settings.desktopFacebookID),
        .accessToken = "placeholder",
        .email = "player." + _settings.desktopFacebookID + "@example.com",
    };
    _friends = cannedFriends("100000000000002");
}

void DesktopFacebookService::login(Callback callback) {
    // Set first, so the callback already sees a signed-in player.
    _isSignedIn = true;
    succeed(callback);
}

void DesktopFacebookService::loadFacebookData(Callback callback) {
    makeFakeData({});
    succeed(callback);
}

void DesktopFacebookService::post(const FeedPost& /*post*/) {
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    _bus.dispatchEvent(FacebookPostEvent(FacebookPostEvent::POST_COMPLETE));
}

void DesktopFacebookService::updateFriendsList(Callback callback) {
    // Only the first friend's id differs from the list of makeFakeData(), so a refreshed list can
    // be told from the initial one.
    _friends = cannedFriends("queenOfHearts");
    succeed(callback);
}

std::string DesktopFacebookService::tokenID() const {
    return _settings.desktopFacebookToken;
}

const std::optional<FacebookFriendList>& DesktopFacebookService::facebookFriendsList() {
    // A list set to none comes back canned on the next read, along with a rebuilt player.
    if (!_friends) {
        makeFakeData({});
    }
    return _friends;
}

}  // namespace tessaro
