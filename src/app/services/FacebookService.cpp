/*
 * Drives sign-in, data loading and feed posts through the Facebook extension. An opened session
 * leads to a profile request, a good profile to a friends request, and a good friends reply to a
 * true answer for the stored callback. Failed replies on that path meet in fail(), which ends the
 * load, sends FAILED and answers false. Nothing but the local state works until initFacebook() has
 * succeeded.
 */
#include "app/services/FacebookService.h"

#include "app/events/FacebookPostEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "platform/events/OwnedCallback.h"
#include "platform/runtime/Trace.h"

#include <exception>

namespace tessaro {

using platform::FacebookExtension;
using platform::StoredValue;

namespace {

// A reply that is not a record counts as failed, as does a record with an "error" entry.
bool isFailure(const StoredValue& reply) {
    return reply.asRecord() == nullptr || !reply["error"].isNone();
}

}  // namespace

bool FacebookService::initFacebook(std::string_view appID, std::string_view permissions) {
    _permissions = permissions;
    try {
        _extension.enableLogging();
        _extension.init(appID);
    } catch (const std::exception& error) {
        platform::trace(std::string("Facebook could not be set up: ") + error.what());
        return false;
    }
    // Must come before the load below, because requestGraph() turns requests away while this is
    // false.
    _hasInited = true;
    // A session may already be open at startup; the data is then loaded without a new sign-in.
    if (_extension.isSessionOpen()) {
        loadFacebookData(_callback);
    } else {
        clearCache();
    }
    return true;
}

// Creates no data here; it only answers true, at once.
void FacebookService::makeFakeData(Callback callback) {
    if (callback) {
        callback(true);
    }
}

void FacebookService::login(Callback callback) {
    _callback = std::move(callback);
    if (!_hasInited) {
        // Only the callback hears of this: no FAILED event goes out, unlike in fail().
        answer(false);
        return;
    }
    _extension.openSession({_permissions},
                           platform::ownedBy(this, std::bind_front(&FacebookService::onSessionAnswer, this)));
}

void FacebookService::logout() {
    if (_hasInited) {
        _extension.closeSession();
    }
    // A reply that is still on its way is about the player who has just left.
    _graphRequests.cancel();
    // A cancelled reply can no longer clear this, and while it stays true loadFacebookData() sends
    // no request.
    _isLoadingData = false;
    clearCache();
}

void FacebookService::loadFacebookData(Callback callback) {
    _callback = std::move(callback);
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
    // The first call finds false, sets true and asks for the profile. A second call during that
    // load finds true and sends nothing, but its callback has already replaced the first and gets
    // the one answer.
    if (!std::exchange(_isLoadingData, true)) {
        requestGraph("/me", {}, &FacebookService::onProfile);
    }
}

void FacebookService::post(const FeedPost& post) {
    if (!_hasInited) {
        _bus.dispatchEvent(FacebookPostEvent(FacebookPostEvent::POST_FAILED));
        return;
    }
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
    FacebookExtension::Parameters parameters{
        {"name", post.name},       {"picture", post.picture},         {"link", post.link},
        {"caption", post.caption}, {"description", post.description},
    };
    // Sent only when a recipient is named.
    if (!post.to.empty()) {
        parameters["to"] = post.to;
    }
    // The reply is not examined, so POST_COMPLETE means only that the dialog has answered.
    const auto finish = [this](const StoredValue&) {
        _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
        _bus.dispatchEvent(FacebookPostEvent(FacebookPostEvent::POST_COMPLETE));
    };
    _extension.showDialog("feed", parameters, platform::ownedBy(this, finish));
}

void FacebookService::updateFriendsList(Callback callback) {
    // An empty callback keeps the earlier one, which then hears the result of this refresh.
    if (callback) {
        _callback = std::move(callback);
    }
    requestFriends();
}

std::string FacebookService::tokenID() const {
    return userIsLoggedIn() ? _extension.accessToken() : "";
}

void FacebookService::onSessionAnswer(const FacebookExtension::SessionAnswer& answer) {
    if (answer.success) {
        loadFacebookData(_callback);
        return;
    }
    platform::trace(answer.cancelled ? "The Facebook sign-in was cancelled" : "No Facebook session: " + answer.error);
    // Clears the cached player before fail() reports, so the callback does not find old data.
    logout();
    fail();
}

void FacebookService::requestGraph(std::string_view path, const FacebookExtension::Parameters& parameters,
                                   ReplyHandler handler) {
    if (!_hasInited) {
        fail();
        return;
    }
    // Owned by the subscription rather than by this object, so that logout() can cancel graph
    // requests by themselves.
    _extension.requestGraph(path, parameters, "GET",
                            platform::ownedBy(&_graphRequests.owner(), std::bind_front(handler, this)));
}

void FacebookService::requestFriends() {
    requestGraph("/me/friends", {{"fields", "name,email"}}, &FacebookService::onFriends);
}

void FacebookService::onProfile(const StoredValue& reply) {
    auto user = FacebookUserVO::fromReply(reply);
    // The id is what the player logs in with, so a profile without one is no profile.
    if (isFailure(reply) || user.id.empty()) {
        fail();
        return;
    }
    _user = std::move(user);
    // The loading flag stays true across both requests; only the friends reply or a failure ends
    // the load.
    requestFriends();
}

void FacebookService::onFriends(const StoredValue& reply) {
    _facebookDataLoaded = !isFailure(reply);
    if (!_facebookDataLoaded) {
        fail();
        return;
    }
    _friends = FacebookFriendList::fromReply(reply);
    _isLoadingData = false;
    // Comes last, so the callback sees the new friends list and a finished load.
    answer(true);
}

void FacebookService::fail() {
    // Cleared before the event and the callback, so that either may start a new load.
    _isLoadingData = false;
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    answer(false);
}

void FacebookService::answer(bool succeeded) {
    // The callback may make a new request, and so replace itself.
    if (const Callback callback = _callback) {
        callback(succeeded);
    }
}

void FacebookService::clearCache() {
    _user.reset();
    _friends.reset();
    _facebookDataLoaded = false;
}

}  // namespace tessaro
